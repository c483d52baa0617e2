// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace velmora {

// Gives the application, once its QApplication exists, the program's name, its window icon and
// desktop file name (velmora.desktop), the program's style (Fusion, the same look on every
// desktop) and the stand-ins for fonts the system lacks.
void setUpAppearance();

// The program's icon (data/velmora.png, 256 x 256 pixels), made from the pixels the build
// decoded from it (iconpixels.cpp): decoding a PNG at start, and with it starting Qt's image
// readers, took about a millisecond of every start. Null when those pixels are not whole.
QIcon windowIcon();

}  // namespace velmora
