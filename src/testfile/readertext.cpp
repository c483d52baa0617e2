// SPDX-License-Identifier: GPL-3.0-or-later
#include "testfile/readertext.h"

#include "testfile/utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "testfile/sse2.h"

namespace velmora {

namespace {

// Windows-1252 differs from Latin-1 only in 80..9F hex; the five bytes it leaves undefined
// keep their Latin-1 code points, as Windows itself maps them.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

struct Decoded {
    qsizetype written = 0;
    bool all = true;
};

// Decodes bytes into at most `room` units at `out`.
Decoded decode(const unsigned char* s, qsizetype count, char16_t* out, qsizetype room,
               ByteForm form) {
    const qsizetype n = std::min(count, room);
    if (widenAscii(s, n, out)) return {n, n == count};
    qsizetype i = 0;
    qsizetype w = 0;
    while (i < count && w < room) {
        const unsigned char b = s[i];
        if (b < 0x80) {
            out[w++] = b;
            ++i;
            continue;
        }
        if (form == ByteForm::Windows1252) {
            out[w++] = b < 0xA0 ? Cp1252High[b - 0x80] : char16_t(b);
            ++i;
            continue;
        }
        const int length = utf8SequenceLength(b);
        const char32_t c = length == 0 || count - i < length
                               ? char32_t(-1)
                               : utf8CodePoint(s + i, length, form == ByteForm::Utf16);
        if (c == char32_t(-1)) {
            out[w++] = char16_t(QChar::ReplacementCharacter);
            ++i;
            continue;
        }
        i += length;
        if (c < 0x10000) {
            out[w++] = char16_t(c);
            continue;
        }
        out[w++] = char16_t(0xD800 + ((c - 0x10000) >> 10));
        // A pair the limit cuts keeps its first half, as a text cut by units does.
        if (w == room) return {w, false};
        out[w++] = char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
    return {w, i == count};
}

}  // namespace

bool appendReaderText(QString& text, const char* bytes, qsizetype count, qsizetype limit,
                      ByteForm form, bool replace) {
    const qsizetype old = replace ? 0 : text.size();
    if (count <= 0) {
        if (replace && !text.isEmpty()) text.resize(0);
        return true;
    }
    const qsizetype room = limit - old;
    if (room <= 0) {
        if (replace && !text.isEmpty()) text.resize(0);
        return false;
    }
    // No form makes more characters than bytes.
    const qsizetype most = std::min(count, room);
    if (replace) {
        // A text still shared with a list that kept it gets storage of its own, of its size:
        // detaching would copy the old text and round the storage up for growth.
        if (text.isDetached() && text.capacity() >= most) {
            text.resize(most);
        } else {
            text = QString(most, Qt::Uninitialized);
        }
    } else {
        if (text.capacity() < old + most) text.reserve(std::max(old + most, 2 * text.capacity()));
        text.resize(old + most);
    }
    char16_t* out = reinterpret_cast<char16_t*>(text.data()) + old;
    const Decoded d = decode(reinterpret_cast<const unsigned char*>(bytes), count, out, room, form);
    if (d.written < most) text.resize(old + d.written);
    return d.all;
}

qsizetype appendUtf16AsBytes(const char16_t* units, qsizetype count, bool final, QByteArray& out) {
    const qsizetype start = out.size();
    out.resize(start + 3 * count);
    char* o = out.data() + start;
    qsizetype k = 0;
    for (; k < count; ++k) {
        char32_t c = units[k];
        if (c < 0x80) {
            *o++ = char(c);
            continue;
        }
        if (c >= 0xD800 && c < 0xDC00) {
            if (k + 1 == count && !final) break;
            if (k + 1 < count && units[k + 1] >= 0xDC00 && units[k + 1] < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (units[++k] - 0xDC00);
                *o++ = char(0xF0 | c >> 18);
                *o++ = char(0x80 | (c >> 12 & 0x3F));
                *o++ = char(0x80 | (c >> 6 & 0x3F));
                *o++ = char(0x80 | (c & 0x3F));
                continue;
            }
        }
        if (c < 0x800) {
            *o++ = char(0xC0 | c >> 6);
        } else {
            *o++ = char(0xE0 | c >> 12);
            *o++ = char(0x80 | (c >> 6 & 0x3F));
        }
        *o++ = char(0x80 | (c & 0x3F));
    }
    out.resize(o - out.constData());
    return k;
}

}  // namespace velmora
