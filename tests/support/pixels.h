// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <cstdlib>

namespace velmora {

// What a widget draws, as the user sees it: its pixels inside a margin that leaves its frame
// out.
inline QImage drawnInside(QWidget* w, int margin = 4) {
    const QImage all = w->grab().toImage();
    return all.copy(all.rect().adjusted(margin, margin, -margin, -margin));
}

// Pixels no farther from the colour than the tolerance in each of red, green and blue.
inline int pixelsNear(const QImage& image, const QColor& c, int tolerance = 40) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) <= tolerance &&
                std::abs(p.green() - c.green()) <= tolerance &&
                std::abs(p.blue() - c.blue()) <= tolerance) {
                ++n;
            }
        }
    }
    return n;
}

}  // namespace velmora
