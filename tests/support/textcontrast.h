// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace velmora {

// The contrast of two colours as the accessibility guidelines work it out, from 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// The texts the widget paints itself (not its children), in the order painted.
QStringList textsPainted(QWidget* widget);

// One text a window draws: where, in the colour of the pen it is painted with, over the colour
// that most of the window's pixels behind it have (those that are not the text's own).
struct DrawnText {
    QString where;
    QString text;
    QRect place;
    QColor colour;
    QColor behind;
    double ratio;
};

// Every text that the enabled, visible widgets of the window paint, as painted now. The
// texts of disabled controls are left out: an inactive control needs no contrast. A text
// cut off whole by its widget (an option button's caption beyond its width) is not seen
// and is left out too.
std::vector<DrawnText> textsDrawn(QWidget* window);

}  // namespace velmora
