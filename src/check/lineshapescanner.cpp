// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/lineshapescanner.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

#include "testfile/sse2.h"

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

// Whether the first field is "EOT" as the reader reads it: between its quotes as it stands, or
// without quotes with the spaces and tabs around it left out; mostly told by its first
// character. The reader takes only spaces and tabs for blanks.
bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

bool isEnd(const char16_t* first, int size, int openedAt, int closedAt, bool stray) {
    if (stray) return false;
    int from = 0;
    int to = size;
    if (openedAt >= 0) {
        from = openedAt;
        if (closedAt >= 0) to = closedAt;
    } else {
        while (from < size && isBlank(first[from])) ++from;
        while (to > from && isBlank(first[to - 1])) --to;
    }
    return to - from == 3 && first[from] == u'E' && first[from + 1] == u'O' &&
           first[from + 2] == u'T';
}

// What a byte at a line's start is to the scan.
enum ByteClass : unsigned char { Other, Blank, Quote, Comma, Semicolon, Tab, Cr, Lf, High };

constexpr std::array<unsigned char, 256> byteClasses = [] {
    std::array<unsigned char, 256> c{};
    for (int b = 0x80; b < 0x100; ++b) c[size_t(b)] = High;
    // The blank below 80 hex as the reader has it, but for tab.
    c[' '] = Blank;
    c['"'] = Quote;
    c[','] = Comma;
    c[';'] = Semicolon;
    c['\t'] = Tab;
    c['\r'] = Cr;
    c['\n'] = Lf;
    return c;
}();

// The one rule for the bytes below 80 hex of a line's first field (bytes from 80 hex on are
// decoded, and are always text: the reader takes no character of them for a blank): whether a
// byte is text, and whether it is kept as one of the field's characters. A quote is text,
// never kept; a line end there (inside quotes, or an LF after a CR) neither; the blanks as the
// reader has them, space and tab, are kept and no text; a separator there is inside quotes,
// kept and text but for a tab, a blank.
enum FieldByte : unsigned char { Kept = 1, Text = 2 };

constexpr std::array<unsigned char, 128> fieldBytes = [] {
    std::array<unsigned char, 128> r{};
    for (unsigned char& b : r) b = Kept | Text;
    r[' '] = r['\t'] = Kept;
    r['"'] = Text;
    r['\r'] = r['\n'] = 0;
    return r;
}();

// The plain bytes, from 20 to 7F hex, are kept and text but for the space (kept) and the
// quote (text): which is what the scan of a plain field 16 bytes at a time takes them for.
constexpr bool plainBytesAsTheRuleHasThem() {
    for (int b = 0x20; b < 0x80; ++b) {
        const unsigned char want = b == ' ' ? Kept : b == '"' ? Text : Kept | Text;
        if (fieldBytes[size_t(b)] != want) return false;
    }
    return true;
}
static_assert(plainBytesAsTheRuleHasThem());

}  // namespace

Q_ALWAYS_INLINE LineShapeScanner::Marks LineShapeScanner::marksIn(const char* d, qsizetype n,
                                                                  bool semicolons) {
    // A block the piece's end cuts is read from a copy, the bytes after it none of the marks.
    char padded[64];
    if (n < 64) {
        std::memset(padded, 0, sizeof padded);
        std::memcpy(padded, d, size_t(n));
        d = padded;
    }
    Marks m;
#ifdef VELMORA_SSE2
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
    const auto either = [&](char a, char b) {
        const __m128i x = _mm_set1_epi8(a);
        const __m128i y = _mm_set1_epi8(b);
        const auto part = [&x, &y](__m128i v) {
            return quint64(unsigned(
                _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, x), _mm_cmpeq_epi8(v, y)))));
        };
        return part(v0) | part(v1) << 16 | part(v2) << 32 | part(v3) << 48;
    };
    m.quotes = bits('"');
    m.commas = bits(',');
    m.others = either(';', '\t');
    if (semicolons) m.semicolons = bits(';');
    m.crs = bits('\r');
    m.lfs = bits('\n');
#else
    for (int k = 0; k < 64; ++k) {
        const quint64 bit = quint64(1) << k;
        m.quotes |= d[k] == '"' ? bit : 0;
        m.commas |= d[k] == ',' ? bit : 0;
        m.others |= d[k] == ';' || d[k] == '\t' ? bit : 0;
        m.semicolons |= semicolons && d[k] == ';' ? bit : 0;
        m.crs |= d[k] == '\r' ? bit : 0;
        m.lfs |= d[k] == '\n' ? bit : 0;
    }
#endif
    return m;
}

void LineShapeScanner::feed(const char* d, qsizetype size) {
    qsizetype i = 0;
    while (i < size) {
        i = readBlocks(d, i, size);
        if (i < size) i = readStart(d, i, size);
    }
}

Q_ALWAYS_INLINE bool LineShapeScanner::cannotEnd(const char* d, quint64 chars) const {
    if (number_ == 1 || line_.firstSize > 0) return false;
    if (ended_ || chars == 0) return true;
    const auto b = static_cast<unsigned char>(d[std::countr_zero(chars)]);
    return b != 'E' && b > ' ' && b < 0x80;
}

void LineShapeScanner::endFirstLine(const Line& l) {
    shapes_.firstCommas = l.commas;
    shapes_.firstSemicolons = l.semicolons;
    shapes_.firstTabs = l.tabs;
    shapes_.firstField = QStringView(first_, l.firstSize).trimmed().toString();
    columnsByTabs_ = l.tabs > std::max(l.semicolons, l.commas);
    columnsBySemicolons_ = !columnsByTabs_ && l.semicolons > l.commas;
}

Q_ALWAYS_INLINE void LineShapeScanner::endLine() {
    const Line l = line_;
    line_ = Line();
    const qsizetype number = number_;
    number_ = physical_ + 1;
    if (number == 1) endFirstLine(l);
    const bool blank = !l.text && l.commas + l.semicolons + l.tabs == 0;
    if (ended_) {
    } else if (isEnd(first_, l.firstSize, l.openedAt, l.closedAt, l.stray)) {
        ended_ = true;
    } else if (blank) {
        if (++shapes_.emptyLineCount <= EmptyLinesKept) shapes_.emptyLines.push_back(number);
    } else if (number > 1) {
        ++shapes_.questionLines;
        if (l.commas == 2) ++shapes_.questionLinesOfThree;
    }
    if (!blank) {
        ++shapes_.linesWithText;
        const qsizetype fields = 1 + (columnsByTabs_         ? l.tabs
                                      : columnsBySemicolons_ ? l.semicolons
                                                             : l.commas);
        if (fields == 2 || fields == 3) ++shapes_.linesOfSheetColumns;
    }
}

Q_ALWAYS_INLINE LineShapeScanner::BlockMasks LineShapeScanner::blockMasks(const Marks& m, int n,
                                                                          ScanState state) {
    BlockMasks b;
    b.valid = n == 64 ? ~quint64(0) : (quint64(1) << n) - 1;
    b.inside = prefixXor(m.quotes) ^ (0 - quint64(state.inQuotes));
    b.outside = ~b.inside & b.valid;
    const quint64 lfAfterCr = m.lfs & (m.crs << 1 | quint64(state.afterCr));
    b.ends = (m.crs | (m.lfs & ~lfAfterCr)) & b.valid;
    b.lineEnds = b.ends & b.outside;
    b.separators = (m.commas | m.others) & b.outside;
    b.unread = b.valid & ~lfAfterCr;
    return b;
}

Q_ALWAYS_INLINE LineShapeScanner::ScanState LineShapeScanner::BlockMasks::before(
    const Marks& m, int at, ScanState first) const {
    if (at == 0) return first;
    return {bool((inside >> (at - 1)) & 1), bool((m.crs >> (at - 1)) & 1)};
}

qsizetype LineShapeScanner::readBlocks(const char* d, qsizetype i, qsizetype size) {
    for (; i < size; i += 64) {
        const int n = int(std::min<qsizetype>(64, size - i));
        // Past the first line, semicolons and tabs count apart only when they separate the
        // columns; otherwise only whether a line has any, which is counted as semicolons.
        const bool apart = number_ == 1 || columnsByTabs_ || columnsBySemicolons_;
        const Marks m = marksIn(d + i, n, apart);
        const BlockMasks b = blockMasks(m, n, state_);
        quint64 rest = b.unread;
        while (rest != 0) {
            if (!line_.firstDone) {
                const quint64 stops = (b.separators | b.lineEnds) & rest;
                const quint64 stop = stops & (0 - stops);
                const int at = readFirstFieldInBlock(d + i, n, rest, stop, b, m, size - i);
                if (at >= 0) {
                    // Bytes to decode: read one by one from there, in the state before them.
                    // Line ends before them are inside quotes.
                    physical_ += bitCount(b.ends & rest & ((quint64(1) << at) - 1));
                    state_ = b.before(m, at, state_);
                    return i + at;
                }
                // The separator or line end that ends the field is read below.
                line_.firstDone = stop != 0;
            }
            // The line up to its end or the block's, its separators and line ends inside quotes
            // counted.
            const quint64 lineEnd = b.lineEnds & rest;
            const quint64 first = lineEnd & (0 - lineEnd);
            const quint64 line = lineEnd ? rest & (first - 1) : rest;
            const quint64 out = line & b.outside;
            line_.commas += bitCount(m.commas & out);
            if (const quint64 others = m.others & out) {
                const quint64 semicolons = apart ? m.semicolons & out : others;
                line_.semicolons += bitCount(semicolons);
                if (const quint64 tabs = others & ~semicolons) line_.tabs += bitCount(tabs);
            }
            if (const quint64 e = b.ends & line) physical_ += bitCount(e);
            if (!lineEnd) break;
            ++physical_;
            endLine();
            rest &= ~((first << 1) - 1);
        }
        state_ = b.before(m, n, state_);
    }
    return size;
}

Q_ALWAYS_INLINE int LineShapeScanner::readFirstFieldInBlock(const char* d, int n, quint64 unread,
                                                            quint64 stop, const BlockMasks& b,
                                                            const Marks& m, qsizetype available) {
    // A line with a separator holds text whatever its first field holds.
    if (line_.firstKept() ||
        (stop & b.separators && cannotEnd(d, unread & ~m.quotes & (stop - 1)))) {
        return -1;
    }
    const int k = std::countr_zero(unread);
    const int end = stop ? std::countr_zero(stop) : n;
    const int at = k + readFirstField(d + k, end - k, k + 16 <= available);
    return at < end ? at : -1;
}

int LineShapeScanner::readFirstField(const char* d, int size, bool wide) {
    if (size == 0) return 0;
#ifdef VELMORA_SSE2
    if (wide && size <= 16 && line_.firstSize == 0 && readPlainFirstField(d, size)) return size;
#else
    Q_UNUSED(wide);
#endif
    // Worked on in locals, which stay in registers.
    bool text = line_.text;
    int kept = line_.firstSize;
    int k = 0;
    for (; k < size && !(text && kept == FirstFieldKept); ++k) {
        const auto c = static_cast<unsigned char>(d[k]);
        if (c >= 0x80) break;
        const unsigned char rule = fieldBytes[c];
        text = text || (rule & Text);
        if (c == '"') line_.quoteAt(first_, kept);
        if (rule & Kept && kept < FirstFieldKept) first_[kept++] = char16_t(c);
    }
    line_.text = text;
    line_.firstSize = kept;
    return k < size && static_cast<unsigned char>(d[k]) >= 0x80 ? k : size;
}

#ifdef VELMORA_SSE2
bool LineShapeScanner::readPlainFirstField(const char* d, int size) {
    static_assert(FirstFieldKept == 16, "the first field is widened 16 bytes at a time");
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    const unsigned field = (1u << size) - 1;
    const auto bits = [&v](char c) {
        return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(c))));
    };
    const unsigned unusual =
        unsigned(_mm_movemask_epi8(_mm_cmplt_epi8(v, _mm_set1_epi8(0x20)))) & field;
    const unsigned quotes = bits('"') & field;
    const bool quoted = size >= 2 && quotes == (1u | 1u << (size - 1));
    if (unusual != 0 || (quotes != 0 && !quoted)) return false;
    // The plain bytes as the rule has them: all kept but the enclosing quotes, and text but
    // the spaces.
    if (field & ~bits(' ')) line_.text = true;
    const __m128i text = quoted ? _mm_srli_si128(v, 1) : v;
    const __m128i zero = _mm_setzero_si128();
    _mm_storeu_si128(reinterpret_cast<__m128i*>(first_), _mm_unpacklo_epi8(text, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(first_ + 8), _mm_unpackhi_epi8(text, zero));
    line_.firstSize = quoted ? size - 2 : size;
    if (quoted) {
        line_.quoteAt(first_, 0);
        line_.quoteAt(first_, size - 2);
    }
    return true;
}
#endif

qsizetype LineShapeScanner::readStart(const char* d, qsizetype i, qsizetype size) {
    // Worked on in locals, which stay in registers.
    Line line = line_;
    ScanState state = state_;
    while (i < size && !line.settled()) {
        const auto c = static_cast<unsigned char>(d[i++]);
        const unsigned char what = byteClasses[c];
        if (std::exchange(state.afterCr, false) && what == Lf) continue;  // CR LF ends one line
        if (what == High) {
            i = readHighRun(line, d, i - 1, size);
            continue;
        }
        if (what == Cr || what == Lf) {
            state.afterCr = what == Cr;
            ++physical_;
            if (state.inQuotes) continue;
            line_ = line;
            endLine();
            line = line_;
            continue;
        }
        if (what == Quote) {
            state.inQuotes = !state.inQuotes;
            if (!line.firstDone) line.quoteAt(first_, line.firstSize);
        }
        if ((what == Comma || what == Semicolon || what == Tab) && !state.inQuotes) {
            line.commas += what == Comma;
            line.semicolons += what == Semicolon;
            line.tabs += what == Tab;
            line.firstDone = true;
            continue;
        }
        const unsigned char rule = fieldBytes[c];
        line.text = line.text || (rule & Text);
        if (rule & Kept && !line.firstDone && line.firstSize < FirstFieldKept)
            first_[line.firstSize++] = char16_t(c);
    }
    line_ = line;
    state_ = state;
    return i;
}

qsizetype LineShapeScanner::readHighRun(Line& line, const char* d, qsizetype i, qsizetype size) {
    // Decoded a run at a time: no byte below 80 hex is part of a character of more bytes, so a
    // run of bytes from 80 hex on within a piece holds whole characters (or, in UTF-8 that is
    // not valid, bytes that each read as U+FFFD on their own).
    const qsizetype start = i;
    while (i < size && static_cast<unsigned char>(d[i]) >= 0x80) ++i;
    appendReaderText(decoded_, d + start, i - start, i - start, form_, true);
    for (const QChar c : std::as_const(decoded_)) {
        line.text = true;
        if (!line.firstDone && line.firstSize < FirstFieldKept)
            first_[line.firstSize++] = c.unicode();
    }
    return i;
}

LineShapes LineShapeScanner::finish() {
    if (line_.text || line_.commas + line_.semicolons + line_.tabs > 0) endLine();
    return shapes_;
}

}  // namespace velmora
