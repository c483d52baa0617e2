// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace velmora {

// The colours the windows use: green (and a dark green) and black, and the system's button-face,
// window-background and window-text colours as the palette gives them.
namespace Colours {
QColor green();
// The right answer's green for low vision: 7.4 to 1 on white, where green is 1.4 to 1.
QColor darkGreen();
QColor black();
QColor buttonFace();
QColor windowBackground();
QColor windowText();
}  // namespace Colours

}  // namespace velmora
