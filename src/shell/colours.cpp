// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/colours.h"

#include <QApplication>
#include <QPalette>

namespace velmora {

namespace Colours {
// Gives fixed values for the greens and black, but reads the others from the application's palette
// at each call, so a colour kept by a caller does not follow a later palette change.
QColor green() {
    return QColor(0, 255, 0);
}

QColor darkGreen() {
    return QColor(0, 100, 0);
}
QColor black() {
    return QColor(0, 0, 0);
}
QColor buttonFace() {
    return QApplication::palette().color(QPalette::Button);
}
QColor windowBackground() {
    return QApplication::palette().color(QPalette::Base);
}
QColor windowText() {
    return QApplication::palette().color(QPalette::Text);
}
}  // namespace Colours

}  // namespace velmora
