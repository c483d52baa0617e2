// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/lineshapescanner.h"

#include <QStringView>

#include <algorithm>
#include <array>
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

// What a byte at a line's start is to the scan.
enum ByteClass : unsigned char { Other, Blank, Quote, Comma, Semicolon, Tab, Cr, Lf, High };

constexpr std::array<unsigned char, 256> byteClasses = [] {
    std::array<unsigned char, 256> c{};
    for (int b = 0x80; b < 0x100; ++b) c[size_t(b)] = High;
    // The blanks below 80 hex, as QChar::isSpace has them, but for tab and the line ends.
    c[' '] = c['\v'] = c['\f'] = Blank;
    c['"'] = Quote;
    c[','] = Comma;
    c[';'] = Semicolon;
    c['\t'] = Tab;
    c['\r'] = Cr;
    c['\n'] = Lf;
    return c;
}();

}  // namespace

LineShapeScanner::Marks LineShapeScanner::marksIn(const char* d, qsizetype n, bool semicolons,
                                                  bool tabs) {
    // A window the piece's end cuts is read from a copy, the bytes after it none of the marks.
    char padded[64];
    if (n < 64) {
        std::memset(padded, 0, sizeof padded);
        std::memcpy(padded, d, size_t(n));
        d = padded;
    }
    Marks m;
#ifdef __SSE2__
    const auto load = [d](int k) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + 16 * k));
    };
    const __m128i v0 = load(0), v1 = load(1), v2 = load(2), v3 = load(3);
    const auto bits = [&](char c) {
        const __m128i x = _mm_set1_epi8(c);
        const auto part = [&x](__m128i v) {
            return quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, x))));
        };
        return part(v0) | part(v1) << 16 | part(v2) << 32 | part(v3) << 48;
    };
    m.quotes = bits('"');
    m.commas = bits(',');
    m.crs = bits('\r');
    m.lfs = bits('\n');
    if (semicolons) m.semicolons = bits(';');
    if (tabs) m.tabs = bits('\t');
#else
    for (int k = 0; k < 64; ++k) {
        const quint64 bit = quint64(1) << k;
        m.quotes |= d[k] == '"' ? bit : 0;
        m.commas |= d[k] == ',' ? bit : 0;
        m.semicolons |= semicolons && d[k] == ';' ? bit : 0;
        m.tabs |= tabs && d[k] == '\t' ? bit : 0;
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
        if (!line_.settled()) {
            const qsizetype plain = readPlainStart(d, i, size);
            i = plain > i ? plain : readStart(d, i, size);
            continue;
        }
        // A line's start is read byte by byte mostly within the window of the line before,
        // whose marks serve its rest too.
        if (i >= w + n) {
            w = i;
            n = std::min<qsizetype>(64, size - i);
            m = marksIn(d + i, n, countSemicolons_, countTabs_);
        }
        // The rest of the line in the window, from `i` on.
        const int o = int(i - w);
        const quint64 valid = n == 64 ? ~quint64(0) : (quint64(1) << n) - 1;
        const quint64 from = (~quint64(0) << o) & valid;
        // Set for each byte from `i` on that stands inside quotes (a quote: after it).
        const quint64 inside = prefixXor(m.quotes & from) ^ (inQuotes_ ? ~quint64(0) : 0);
        // Every CR ends a line, and every LF that does not follow a CR.
        const quint64 crBefore = ((m.crs & from) << 1) | quint64(afterCr_) << o;
        const quint64 ends = (m.crs | (m.lfs & ~crBefore)) & from;
        const quint64 lineEnds = ends & ~inside;
        const quint64 line = lineEnds == 0 ? from : from & ((lineEnds & (0 - lineEnds)) - 1);
        const quint64 outside = line & ~inside;
        line_.commas += bitCount(m.commas & outside);
        if (const quint64 s = m.semicolons & outside) line_.semicolons += bitCount(s);
        if (const quint64 t = m.tabs & outside) line_.tabs += bitCount(t);
        if (const quint64 e = ends & line) physical_ += bitCount(e);  // inside quotes
        if (lineEnds == 0) {
            const int last = int(n - 1);
            inQuotes_ = (inside >> last) & 1;
            afterCr_ = (m.crs >> last) & 1;
            i = w + n;
            continue;
        }
        const int end = std::countr_zero(lineEnds);
        inQuotes_ = false;
        afterCr_ = (m.crs >> end) & 1;
        ++physical_;
        endLine();
        i = w + end + 1;
    }
}

qsizetype LineShapeScanner::readPlainStart(const char* d, qsizetype i, qsizetype size) {
#ifdef __SSE2__
    static_assert(FirstFieldKept == 16, "the first field is widened 16 bytes at a time");
    if (afterCr_ && i < size) {
        afterCr_ = false;
        if (d[i] == '\n') ++i;  // CR LF ends one line
    }
    if (size - i < 16) return i;
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    const auto bits = [&v](char c) {
        return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(c))));
    };
    const unsigned quotes = bits('"');
    const unsigned tabs = bits('\t');
    const unsigned separators = bits(',') | bits(';') | tabs;
    const unsigned ends = bits('\r') | bits('\n');
    // Bytes below 20 hex (tabs and line ends among them) and from 80 hex on.
    const unsigned unusual = unsigned(_mm_movemask_epi8(_mm_cmplt_epi8(v, _mm_set1_epi8(0x20))));
    const unsigned inside = (unsigned(prefixXor(quotes)) ^ (inQuotes_ ? 0xFFFF : 0)) & 0xFFFF;
    const unsigned stops = (separators | ends) & ~inside;
    if (stops == 0) return i;
    const int stop = std::countr_zero(stops);
    const unsigned field = (1u << stop) - 1;
    // Other than tabs inside quotes, the first field holds only bytes from 20 to 7F hex.
    if (unusual & ~tabs & field) return i;
    // A quote is text, and a separator inside quotes; a space or tab is not.
    if (field & ~(bits(' ') | tabs)) line_.text = true;
    const unsigned inner = quotes & field;
    if (line_.firstSize == 0 && !line_.firstDone &&
        (inner == 0 || (stop >= 2 && inner == (1u | 1u << (stop - 1))))) {
        // The usual first field, quoted or not, at once: its 16 bytes widened, those after
        // the field and its closing quote left unused.
        const __m128i text = inner == 0 ? v : _mm_srli_si128(v, 1);
        const __m128i zero = _mm_setzero_si128();
        _mm_storeu_si128(reinterpret_cast<__m128i*>(first_), _mm_unpacklo_epi8(text, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(first_ + 8), _mm_unpackhi_epi8(text, zero));
        line_.firstSize = inner == 0 ? stop : stop - 2;
    } else {
        for (int k = 0; k < stop; ++k) {
            if (line_.firstDone || line_.firstSize == FirstFieldKept) break;
            if (!(quotes >> k & 1)) first_[line_.firstSize++] = char16_t(d[i + k]);
        }
    }
    inQuotes_ = false;
    switch (d[i + stop]) {
        case ',':
            ++line_.commas;
            break;
        case ';':
            ++line_.semicolons;
            break;
        case '\t':
            ++line_.tabs;
            break;
        default:
            afterCr_ = d[i + stop] == '\r';
            ++physical_;
            endLine();
            return i + stop + 1;
    }
    line_.firstDone = true;
    return i + stop + 1;
#else
    Q_UNUSED(d);
    Q_UNUSED(size);
    return i;
#endif
}

qsizetype LineShapeScanner::readStart(const char* d, qsizetype i, qsizetype size) {
    // Worked on in locals, which stay in registers.
    Line line = line_;
    bool inQuotes = inQuotes_;
    bool afterCr = afterCr_;
    const auto keep = [&](char16_t c) {
        if (!line.firstDone && line.firstSize < FirstFieldKept) first_[line.firstSize++] = c;
    };
    while (i < size && !line.settled()) {
        const auto b = static_cast<unsigned char>(d[i++]);
        const unsigned char what = byteClasses[b];
        if (afterCr) {
            afterCr = false;
            if (what == Lf) continue;  // CR LF ends one line
        }
        switch (what) {
            case Other:
                line.text = true;
                keep(b);
                break;
            case Blank:
                keep(b);
                break;
            case Quote:
                inQuotes = !inQuotes;
                line.text = true;
                break;
            case Comma:
            case Semicolon:
            case Tab:
                if (inQuotes) {
                    // A separator inside quotes is text, a tab a blank.
                    line.text = line.text || what != Tab;
                    keep(b);
                    break;
                }
                line.commas += what == Comma;
                line.semicolons += what == Semicolon;
                line.tabs += what == Tab;
                line.firstDone = true;
                break;
            case Cr:
                afterCr = true;
                [[fallthrough]];
            case Lf:
                ++physical_;
                if (inQuotes) break;
                line_ = line;
                endLine();
                line = line_;
                break;
            default: {
                // Decoded a run at a time: no byte below 80 hex is part of a character of more
                // bytes, so a run of bytes from 80 hex on within a piece holds whole characters
                // (or, in UTF-8 that is not valid, bytes that each read as U+FFFD on their own).
                const qsizetype start = i - 1;
                while (i < size && static_cast<unsigned char>(d[i]) >= 0x80) ++i;
                appendReaderText(decoded_, d + start, i - start, i - start, form_, true);
                for (const QChar c : std::as_const(decoded_)) {
                    line.text = line.text || !c.isSpace();
                    keep(c.unicode());
                }
                break;
            }
        }
    }
    line_ = line;
    inQuotes_ = inQuotes;
    afterCr_ = afterCr;
    return i;
}

void LineShapeScanner::endLine() {
    const Line& l = line_;
    int from = 0;
    int to = l.firstSize;
    while (from < to && QChar::isSpace(first_[from])) ++from;
    while (to > from && QChar::isSpace(first_[to - 1])) --to;
    const QStringView first(first_ + from, to - from);
    const bool blank = !l.text && l.commas + l.semicolons + l.tabs == 0;
    if (number_ == 1) {
        shapes_.firstCommas = l.commas;
        shapes_.firstSemicolons = l.semicolons;
        shapes_.firstTabs = l.tabs;
        shapes_.firstField = first.toString();
        // Only the separator the first line has most of counts on the lines after it (besides
        // commas); on a line that holds text, the others change nothing.
        countTabs_ = l.tabs > std::max(l.semicolons, l.commas);
        countSemicolons_ = !countTabs_ && l.semicolons > l.commas;
    }
    if (!ended_ && first == u"EOT") ended_ = true;
    if (!ended_) {
        if (blank) {
            if (++shapes_.emptyLineCount <= EmptyLinesKept) shapes_.emptyLines.push_back(number_);
        } else if (number_ > 1) {
            ++shapes_.questionLines;
            if (l.commas == 2) ++shapes_.questionLinesOfThree;
        }
    }
    if (!blank) {
        ++shapes_.linesWithText;
        const qsizetype fields = 1 + (countTabs_         ? l.tabs
                                      : countSemicolons_ ? l.semicolons
                                                         : l.commas);
        if (fields == 2 || fields == 3) ++shapes_.linesOfSheetColumns;
    }
    number_ = physical_ + 1;
    line_ = Line();
}

LineShapes LineShapeScanner::finish() {
    if (line_.text || line_.commas + line_.semicolons + line_.tabs > 0) endLine();
    return shapes_;
}

}  // namespace velmora
