// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace velmora {

// Gives the application, once its QApplication exists, the program's name and desktop file
// name (velmora.desktop), the program's style (Fusion, the same look on every desktop) and the
// stand-ins for fonts the system lacks.
void setUpAppearance();

// Gives the application its window icon, windowIcon(), which every window made from then on
// shows. Program::start gives it once the main window's own window is made and before it is
// shown: a window made while the application has an icon is given the icon twice over (by
// Qt's window system part as it makes the window, then by the widget), 256 KiB for the X
// server each time, on the way to the main window's first paint.
void installWindowIcon();

// The program's icon (data/velmora.png, 256 x 256 pixels), made from the pixels the build
// decoded from it (iconpixels.cpp): decoding a PNG at start, and with it starting Qt's image
// readers, took about a millisecond of every start. Null when those pixels are not whole.
QIcon windowIcon();

}  // namespace velmora
