// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/readableselection.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Moves the selection's background away from its text in small steps until the two reach a
// contrast of 4.5 to 1. Contrast is taken from relative luminance as WCAG defines it, for the
// active and inactive colours separately, and the palette is set only if a step was made.
double luminance(const QColor& c) {
    auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double x = luminance(a), y = luminance(b);
    // The 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

}  // namespace

void keepSelectionReadable() {
    const QPalette desktop = QApplication::palette();
    QPalette own;  // no colour of its own yet: the rest stays the desktop's
    bool changed = false;
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = desktop.color(group, QPalette::HighlightedText);
        QColor back = desktop.color(group, QPalette::Highlight);
        const bool lightText = luminance(text) > luminance(back);
        // The step limit ends the loop where lightening has no effect, as on pure black.
        for (int step = 0; step < 40 && contrast(text, back) < 4.5; ++step) {
            back = lightText ? back.darker(108) : back.lighter(108);
            changed = true;
        }
        own.setColor(group, QPalette::Highlight, back);
    }
    if (changed) QApplication::setPalette(own);
}

}  // namespace velmora
