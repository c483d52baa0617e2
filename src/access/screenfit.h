// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QWidget;

namespace velmora {

// Whether the window, with the frame the window system draws around it as far as that is
// known, is no larger than its screen's free area (the screen less its panels). A window
// well smaller is told at once, without asking the window system for its frame.
bool fitsOnScreen(const QWidget* window);

// The largest size the window itself (inside its frame) may have on its screen.
QSize roomOnScreen(const QWidget* window);

// Moves the window so that its frame lies within its screen's free area, as far as its size
// lets it, its top left corner kept on the screen before all.
void moveOntoScreen(QWidget* window);

// From now on every window of the program, dialogs and Qt's own included, that would not fit
// on its screen when it is shown (at a large scale, or on a small screen) is made smaller, as
// far as its layout lets it, and moved onto the screen; a window that fits is left as it is.
// Windows of a fixed size fit themselves (FormWindow). Safe to call more than once.
void installScreenFit();

}  // namespace velmora
