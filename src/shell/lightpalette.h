// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

namespace velmora {

// The program's colours: Fusion's light ones (its highlight darker, so that a selected entry's
// white text keeps its contrast), every role of every group given, made from fixed values and
// not from the style. Fusion's own palette follows the desktop's theme, so under a
// dark desktop theme it would be dark while the layouts keep their black texts.
QPalette lightPalette();

}  // namespace velmora
