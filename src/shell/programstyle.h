// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace velmora {

// The program's look: Qt's Fusion style, the same on every desktop, drawn by Fusion itself.
// One difference in timing, none in looks: the icons of the extension button that a menu bar
// or tool bar shows when its entries do not fit are read when first drawn, not when the bar is
// made. Reading them starts Qt's image readers, which costs every start of the program about a
// millisecond for a button that the program's windows never show at their own sizes.
class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    // A menu item is as wide as Fusion draws it: Fusion's column for the check mark grows with
    // the item's height, but the width it asks for does not, so at large fonts it shortened
    // the texts of the widest items ("Combi…Tests"). The width asked for grows with it.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;
};

// Gives the whole program, its message boxes and Qt's dialogs included, the light colours of
// its style (lightPalette), whatever the desktop's theme. The layouts fix text colours (black,
// green) and face colours; the backgrounds they were chosen for are fixed with them, so that
// every text keeps its contrast on a dark desktop. Every colour of every group is set, so a
// later change of the desktop's theme fills in none.
void installProgramPalette();

}  // namespace velmora
