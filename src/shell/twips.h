// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

namespace velmora {

// Places and sizes are given in twips, 1440 to the inch: 15 twips to a pixel at 96 dots per
// inch. Qt scales pixels for high-density screens itself.
inline constexpr int TwipsPerPixel = 15;

inline int twipsToPixels(int twips) {
    return (twips >= 0 ? twips + TwipsPerPixel / 2 : twips - TwipsPerPixel / 2) / TwipsPerPixel;
}

inline QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

}  // namespace velmora
