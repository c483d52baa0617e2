// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/appearance.h"

#include "shell/fonts.h"
#include "shell/programstyle.h"

#include <QApplication>
#include <QIcon>

namespace velmora {

void setUpAppearance() {
    QApplication::setStyle(new ProgramStyle);
    installProgramPalette();
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    // The desktop matches the windows to the menu entry by this name, and shows the icon in
    // the task bar and the window's title bar.
    QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/velmora.png")));
    installFontSubstitutes();
}

}  // namespace velmora
