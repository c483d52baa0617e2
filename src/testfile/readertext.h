// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include "testfile/sse2.h"

namespace velmora {

// The bytes the record reader scans, whatever the file's encoding: a character below 80 hex
// is that one byte, and no other character holds a byte below 80 hex, so quotes, commas, blanks
// and line ends are found on the bytes alone and a field's text is decoded only when it is kept.
enum class ByteForm {
    // UTF-8; a byte that starts no valid sequence stands for one U+FFFD.
    Utf8,
    // Windows-1252, a byte a character.
    Windows1252,
    // UTF-16 code units written as UTF-8, an unpaired surrogate as the three bytes its code
    // point would take, so that every unit comes back as it was.
    Utf16,
};

// Appends to `text` the characters of `count` bytes in `form`, replacing what it held first
// when `replace` (its storage reused where it is its own), and keeps `text` within `limit`
// characters (UTF-16 units). False when some of the characters did not fit.
bool appendReaderText(QString& text, const char* bytes, qsizetype count, qsizetype limit,
                      ByteForm form, bool replace);

// Widens `n` bytes to units while they are all below 80 hex; false at the first run that is
// not, having written part of it. Runs of eight and sixteen overlap at the end rather than
// ending byte by byte: the usual field is short.
inline bool widenAscii(const unsigned char* s, qsizetype n, char16_t* out) {
#ifdef VELMORA_SSE2
    const __m128i zero = _mm_setzero_si128();
    const auto sixteen = [&](qsizetype at) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + at));
        if (_mm_movemask_epi8(v) != 0) return false;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at + 8), _mm_unpackhi_epi8(v, zero));
        return true;
    };
    const auto eight = [&](qsizetype at) {
        const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + at));
        if ((_mm_movemask_epi8(v) & 0xFF) != 0) return false;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), _mm_unpacklo_epi8(v, zero));
        return true;
    };
    if (n >= 16) {
        for (qsizetype k = 0; k + 16 <= n; k += 16) {
            if (!sixteen(k)) return false;
        }
        return sixteen(n - 16);
    }
    if (n >= 8) return eight(0) && eight(n - 8);
#endif
    unsigned any = 0;
    for (qsizetype k = 0; k < n; ++k) {
        any |= s[k];
        out[k] = s[k];
    }
    return any < 0x80;
}

// The usual case of appendReaderText, quickly: replaces `text` with `count` bytes below 80 hex,
// in its own storage. False, leaving `text` to be replaced, where the bytes or the storage are
// not so.
inline bool replaceWithPlainText(QString& text, const char* bytes, qsizetype count) {
    if (count <= 0 || !text.isDetached() || text.capacity() < count) return false;
    if (text.size() != count) text.resize(count);
    return widenAscii(reinterpret_cast<const unsigned char*>(bytes), count,
                      reinterpret_cast<char16_t*>(text.data()));
}

// Appends UTF-16 `units` to `out` as ByteForm::Utf16 bytes. A high surrogate at the end is
// left for the next call unless `final`; returns how many units were taken.
qsizetype appendUtf16AsBytes(const char16_t* units, qsizetype count, bool final, QByteArray& out);

}  // namespace velmora
