// SPDX-License-Identifier: GPL-3.0-or-later
#include "testfile/utf8.h"

namespace velmora {

// Decodes one UTF-8 sequence by checking its continuation bytes, joining their payload bits and
// rejecting values out of range; the caller passes a length from 1 to 4 with that many readable
// bytes.
char32_t utf8CodePoint(const unsigned char* s, int length, bool surrogates) {
    for (int i = 1; i < length; ++i) {
        if ((s[i] & 0xC0) != 0x80) return char32_t(-1);
    }
    char32_t c = 0;
    if (length == 1) c = s[0];
    if (length == 2) c = char32_t(s[0] & 0x1F) << 6 | (s[1] & 0x3F);
    if (length == 3) c = char32_t(s[0] & 0x0F) << 12 | char32_t(s[1] & 0x3F) << 6 | (s[2] & 0x3F);
    if (length == 4) {
        c = char32_t(s[0] & 0x07) << 18 | char32_t(s[1] & 0x3F) << 12 | char32_t(s[2] & 0x3F) << 6 |
            (s[3] & 0x3F);
    }
    // Smallest value by length: E0 80 80 joins to 0, under 0x800, so it is refused.
    const char32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[length] || c > 0x10FFFF) return char32_t(-1);
    if (!surrogates && c >= 0xD800 && c <= 0xDFFF) return char32_t(-1);
    return c;
}

}  // namespace velmora
