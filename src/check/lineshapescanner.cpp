// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/lineshapescanner.h"

#include <QStringView>

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace velmora {

namespace {

// The baseline x86-64 has no popcount instruction, and std::popcount would call a library
// function for each count.
int bitCount(quint64 x) {
#ifdef __POPCNT__
    return __builtin_popcountll(x);
#else
    x -= (x >> 1) & 0x5555555555555555ULL;
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return int((x * 0x0101010101010101ULL) >> 56);
#endif
}

// Each bit set where an odd number of the bits up to it, itself included, are set.
quint64 prefixXor(quint64 x) {
    x ^= x << 1;
    x ^= x << 2;
    x ^= x << 4;
    x ^= x << 8;
    x ^= x << 16;
    x ^= x << 32;
    return x;
}

}  // namespace

LineShapeScanner::Marks LineShapeScanner::marksIn(const char* d, qsizetype n) {
    // A window the piece's end cuts is read from a copy, the bytes after it none of the marks.
    char padded[64];
    if (n < 64) {
        std::memset(padded, 0, sizeof padded);
        std::memcpy(padded, d, size_t(n));
        d = padded;
    }
    Marks m;
#ifdef __SSE2__
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i comma = _mm_set1_epi8(',');
    const __m128i semicolon = _mm_set1_epi8(';');
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (int k = 0; k < 4; ++k) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + 16 * k));
        const auto bits = [&v, k](__m128i c) {
            return quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, c)))) << (16 * k);
        };
        m.quotes |= bits(quote);
        m.commas |= bits(comma);
        m.semicolons |= bits(semicolon);
        m.tabs |= bits(tab);
        m.crs |= bits(cr);
        m.lfs |= bits(lf);
    }
#else
    for (int k = 0; k < 64; ++k) {
        const quint64 bit = quint64(1) << k;
        m.quotes |= d[k] == '"' ? bit : 0;
        m.commas |= d[k] == ',' ? bit : 0;
        m.semicolons |= d[k] == ';' ? bit : 0;
        m.tabs |= d[k] == '\t' ? bit : 0;
        m.crs |= d[k] == '\r' ? bit : 0;
        m.lfs |= d[k] == '\n' ? bit : 0;
    }
#endif
    return m;
}

void LineShapeScanner::feed(const char* d, qsizetype size) {
    Marks m;
    qsizetype w = 0;  // the window `m` is of: `n` bytes from `w` on
    qsizetype n = 0;
    qsizetype i = 0;
    while (i < size) {
        if (!settled()) {
            i = readStart(d, i, size);
            continue;
        }
        // A line's start is read byte by byte mostly within the window of the line before,
        // whose marks serve its rest too.
        if (i >= w + n) {
            w = i;
            n = std::min<qsizetype>(64, size - i);
            m = marksIn(d + i, n);
        }
        i = readSettled(m, w, n, i);
    }
}

qsizetype LineShapeScanner::readStart(const char* d, qsizetype i, qsizetype size) {
    while (i < size && !settled()) {
        const auto b = static_cast<unsigned char>(d[i]);
        if (b >= 0x80) {
            // Decoded a run at a time: no byte below 80 hex is part of a character of more
            // bytes, so a run of bytes from 80 hex on within a piece holds whole characters
            // (or, in UTF-8 that is not valid, bytes that each read as U+FFFD on their own).
            qsizetype end = i + 1;
            while (end < size && static_cast<unsigned char>(d[end]) >= 0x80) ++end;
            appendReaderText(decoded_, d + i, end - i, end - i, form_, true);
            for (const QChar c : std::as_const(decoded_)) textStep(c.unicode());
            afterCr_ = false;
            i = end;
            continue;
        }
        ++i;
        if (afterCr_) {
            afterCr_ = false;
            if (b == '\n') continue;  // CR LF ends one line
        }
        switch (b) {
            case '\r':
                afterCr_ = true;
                [[fallthrough]];
            case '\n':
                ++physical_;
                if (!inQuotes_) endLine();
                continue;
            case '"':
                inQuotes_ = !inQuotes_;
                text_ = true;
                continue;
            case ',':
            case ';':
            case '\t':
                // A separator inside quotes is text, a tab a blank.
                if (inQuotes_) break;
                commas_ += b == ',';
                semicolons_ += b == ';';
                tabs_ += b == '\t';
                firstDone_ = true;
                continue;
            default:
                break;
        }
        textStep(b);
    }
    return i;
}

qsizetype LineShapeScanner::readSettled(const Marks& m, qsizetype w, qsizetype n, qsizetype i) {
    const int o = int(i - w);
    const quint64 valid = n == 64 ? ~quint64(0) : (quint64(1) << n) - 1;
    const quint64 from = (~quint64(0) << o) & valid;
    // Set for each byte from `i` on that stands inside quotes (a quote: after it).
    const quint64 inside = prefixXor(m.quotes & from) ^ (inQuotes_ ? ~quint64(0) : 0);
    // Every CR ends a line, and every LF that does not follow a CR.
    const quint64 crBefore = ((m.crs & from) << 1) | (afterCr_ ? quint64(1) << o : 0);
    const quint64 ends = (m.crs | (m.lfs & ~crBefore)) & from;
    const quint64 lineEnds = ends & ~inside;
    // The bytes of the line in the window, up to its end.
    const quint64 line = lineEnds == 0 ? from : from & ((lineEnds & (0 - lineEnds)) - 1);
    const quint64 outside = line & ~inside;
    commas_ += bitCount(m.commas & outside);
    if (const quint64 s = m.semicolons & outside) semicolons_ += bitCount(s);
    if (const quint64 t = m.tabs & outside) tabs_ += bitCount(t);
    if (const quint64 e = ends & line) physical_ += bitCount(e);  // inside quotes
    if (lineEnds == 0) {
        const int last = int(n - 1);
        inQuotes_ = (inside >> last) & 1;
        afterCr_ = (m.crs >> last) & 1;
        return w + n;
    }
    const int end = std::countr_zero(lineEnds);
    inQuotes_ = false;
    afterCr_ = (m.crs >> end) & 1;
    ++physical_;
    endLine();
    return w + end + 1;
}

void LineShapeScanner::endLine() {
    const QStringView first = QStringView(first_, firstSize_).trimmed();
    const bool blank = !text_ && commas_ + semicolons_ + tabs_ == 0;
    if (number_ == 1) {
        shapes_.firstCommas = commas_;
        shapes_.firstSemicolons = semicolons_;
        shapes_.firstTabs = tabs_;
        shapes_.firstField = first.toString();
    }
    if (!ended_ && first == u"EOT") ended_ = true;
    if (!ended_) {
        if (blank) {
            if (++shapes_.emptyLineCount <= EmptyLinesKept) shapes_.emptyLines.push_back(number_);
        } else if (number_ > 1) {
            ++shapes_.questionLines;
            if (commas_ == 2) ++shapes_.questionLinesOfThree;
        }
    }
    if (!blank) {
        ++shapes_.linesWithText;
        const qsizetype fields =
            1 + (shapes_.firstTabs > std::max(shapes_.firstSemicolons, shapes_.firstCommas) ? tabs_
                 : shapes_.firstSemicolons > shapes_.firstCommas ? semicolons_
                                                                 : commas_);
        if (fields == 2 || fields == 3) ++shapes_.linesOfSheetColumns;
    }
    number_ = physical_ + 1;
    commas_ = semicolons_ = tabs_ = 0;
    text_ = firstDone_ = false;
    firstSize_ = 0;
}

LineShapes LineShapeScanner::finish() {
    if (text_ || commas_ + semicolons_ + tabs_ > 0) endLine();
    return shapes_;
}

}  // namespace velmora
