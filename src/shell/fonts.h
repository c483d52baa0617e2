// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace velmora {

// The font a layout chooses for a control or a window: name, size in points, bold, underline.
// An empty name means the window's own font.
struct FontChoice {
    const char* name = nullptr;
    double points = 0;
    bool bold = false;
    bool underline = false;
};

inline FontChoice comic(double points, bool bold = true, bool underline = false) {
    return {"Comic Sans MS", points, bold, underline};
}
inline FontChoice msSans(double points, bool bold = false) {
    return {"MS Sans Serif", points, bold};
}

QFont makeFont(const FontChoice& wanted, const QFont& base);
// Where a layout's font is missing, Comic Neue stands in for Comic Sans MS and the system's
// sans-serif font for MS Sans Serif. Called once at start.
void installFontSubstitutes();

}  // namespace velmora
