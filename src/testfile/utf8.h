// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace velmora {

// Length of the UTF-8 sequence a lead byte starts, or 0 for a byte that starts none.
inline int utf8SequenceLength(unsigned char b) {
    if (b < 0x80) return 1;
    if (b >= 0xC2 && b <= 0xDF) return 2;
    if (b >= 0xE0 && b <= 0xEF) return 3;
    if (b >= 0xF0 && b <= 0xF4) return 4;
    return 0;
}

// The code point of the `length` bytes from `s` on, a sequence its lead byte starts, or -1
// where a byte is no continuation or the sequence is overlong, a surrogate (unless
// `surrogates`) or too large.
char32_t utf8CodePoint(const unsigned char* s, int length, bool surrogates = false);

}  // namespace velmora
