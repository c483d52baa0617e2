// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmora {

// Gives the application, once its QApplication exists, the program's name, its window icon and
// desktop file name (velmora.desktop), the program's style (Fusion, the same look on every
// desktop) and the stand-ins for fonts the system lacks.
void setUpAppearance();

}  // namespace velmora
