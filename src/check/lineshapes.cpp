// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/lineshapes.h"

#include "storage/textdecoder.h"

#include <QByteArray>

#include <algorithm>
#include <bit>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace velmora {

namespace {

constexpr qsizetype EmptyLinesKept = 100;
constexpr qsizetype FirstFieldKept = 16;

// The line being read.
struct Line {
    qsizetype number = 1;
    qsizetype commas = 0, semicolons = 0, tabs = 0;
    bool text = false;       // anything but blanks
    bool firstDone = false;  // the first field has ended
    QString first;
};

// Where the quotes, separators and line ends lie in `n` bytes (at most 16) from `d` on, a bit
// a byte from the lowest.
struct Marks {
    unsigned quotes = 0, commas = 0, semicolons = 0, tabs = 0, ends = 0;
    unsigned all() const { return quotes | commas | semicolons | tabs | ends; }
};

Marks marksIn(const char* d, qsizetype n) {
    Marks m;
#ifdef __SSE2__
    if (n == 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
        const auto bits = [&v](char c) {
            return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(c))));
        };
        m.quotes = bits('"');
        m.commas = bits(',');
        m.semicolons = bits(';');
        m.tabs = bits('\t');
        m.ends = bits('\r') | bits('\n');
        return m;
    }
#endif
    for (qsizetype k = 0; k < n; ++k) {
        const unsigned bit = 1u << k;
        switch (d[k]) {
            case '"':
                m.quotes |= bit;
                break;
            case ',':
                m.commas |= bit;
                break;
            case ';':
                m.semicolons |= bit;
                break;
            case '\t':
                m.tabs |= bit;
                break;
            case '\r':
            case '\n':
                m.ends |= bit;
                break;
            default:
                break;
        }
    }
    return m;
}

// Each bit set where an odd number of the bits up to it are set.
unsigned prefixXor(unsigned x) {
    x ^= x << 1;
    x ^= x << 2;
    x ^= x << 4;
    x ^= x << 8;
    return x & 0xFFFF;
}

class Scanner {
public:
    void feed(const QString& piece) {
        for (const QChar c : piece) step(c);
    }
    // The same for UTF-8 bytes, which hold every character whole: only the marks are looked
    // at one by one, and the text between them only while the line still needs it.
    void feedUtf8(const char* d, qsizetype size) {
        qsizetype from = 0;  // where the run of text before the next mark starts
        for (qsizetype block = 0; block < size; block += 16) {
            const qsizetype n = std::min<qsizetype>(16, size - block);
            const Marks m = marksIn(d + block, n);
            if (n == 16 && m.ends == 0 && settled()) {
                // Sixteen bytes inside a line that only counts from here on: its separators
                // outside quotes counted at once.
                afterCr_ = false;
                const unsigned outside = ~(prefixXor(m.quotes) ^ (inQuotes_ ? 0xFFFF : 0)) & 0xFFFF;
                line_.commas += std::popcount(m.commas & outside);
                line_.semicolons += std::popcount(m.semicolons & outside);
                line_.tabs += std::popcount(m.tabs & outside);
                if ((m.commas | m.semicolons | m.tabs) & outside) line_.firstDone = true;
                if (std::popcount(m.quotes) % 2 == 1) inQuotes_ = !inQuotes_;
                from = block + 16;
                continue;
            }
            // Otherwise each mark in turn.
            for (unsigned marks = m.all(); marks != 0; marks &= marks - 1) {
                const qsizetype mark = block + std::countr_zero(marks);
                run(d + from, mark - from);
                markStep(d[mark]);
                from = mark + 1;
            }
        }
        run(d + from, size - from);
    }
    LineShapes finish() {
        if (line_.text || line_.commas + line_.semicolons + line_.tabs > 0) endLine();
        return shapes_;
    }

private:
    // Whether the rest of the line counts only its quotes, separators and line end: it has
    // text and its first field is done or kept as far as it is kept.
    bool settled() const {
        return line_.text && (line_.firstDone || line_.first.size() >= FirstFieldKept);
    }
    // What step() does for a run of characters that holds no mark.
    void run(const char* d, qsizetype n) {
        if (n == 0) return;
        afterCr_ = false;
        // Only the start of a line needs its text looked at.
        if (settled()) return;
        for (qsizetype k = 0; k < n; ++k) {
            if (static_cast<unsigned char>(d[k]) >= 0x80) {
                QString run;
                appendUtf8(d, n, run);
                for (const QChar c : run) step(c);
                return;
            }
        }
        for (qsizetype k = 0; !line_.text && k < n; ++k) {
            if (!QChar::isSpace(char16_t(d[k]))) line_.text = true;
        }
        if (!line_.firstDone && line_.first.size() < FirstFieldKept)
            line_.first.append(
                QLatin1StringView(d, std::min(n, FirstFieldKept - line_.first.size())));
    }
    // What step() does for a mark, without making it a character.
    void markStep(char c) {
        if (afterCr_) {
            afterCr_ = false;
            if (c == '\n') return;
        }
        if (c == '\n' || c == '\r') {
            afterCr_ = c == '\r';
            ++physical_;
            if (!inQuotes_) endLine();
            return;
        }
        if (c == '"') {
            inQuotes_ = !inQuotes_;
            line_.text = true;
            return;
        }
        if (!inQuotes_) {
            if (c == ',') ++line_.commas;
            if (c == ';') ++line_.semicolons;
            if (c == '\t') ++line_.tabs;
            line_.firstDone = true;
            return;
        }
        // A separator inside quotes is text.
        if (c != '\t') line_.text = true;
        if (!line_.firstDone && line_.first.size() < FirstFieldKept) line_.first += QLatin1Char(c);
    }
    void step(QChar c) {
        if (afterCr_) {
            afterCr_ = false;
            if (c == QLatin1Char('\n')) return;
        }
        const bool lineEnd = c == QLatin1Char('\n') || c == QLatin1Char('\r');
        afterCr_ = c == QLatin1Char('\r');
        if (lineEnd) {
            ++physical_;
            if (!inQuotes_) endLine();
            return;
        }
        if (c == QLatin1Char('"')) {
            inQuotes_ = !inQuotes_;
            line_.text = true;
            return;
        }
        if (!inQuotes_) {
            if (c == QLatin1Char(',')) ++line_.commas;
            if (c == QLatin1Char(';')) ++line_.semicolons;
            if (c == QLatin1Char('\t')) ++line_.tabs;
            if (c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('\t')) {
                line_.firstDone = true;
                return;
            }
        }
        if (!c.isSpace()) line_.text = true;
        if (!line_.firstDone && line_.first.size() < FirstFieldKept) line_.first += c;
    }

    void endLine() {
        const QStringView first = QStringView(line_.first).trimmed();
        const bool blank = !line_.text && line_.commas + line_.semicolons + line_.tabs == 0;
        if (line_.number == 1) {
            shapes_.firstCommas = line_.commas;
            shapes_.firstSemicolons = line_.semicolons;
            shapes_.firstTabs = line_.tabs;
            shapes_.firstField = first.toString();
        }
        if (first == QLatin1String("EOT")) ended_ = true;
        if (!ended_) {
            if (blank) {
                if (++shapes_.emptyLineCount <= EmptyLinesKept) {
                    shapes_.emptyLines.push_back(line_.number);
                }
            } else if (line_.number > 1) {
                ++shapes_.questionLines;
                if (line_.commas == 2) ++shapes_.questionLinesOfThree;
            }
        }
        if (!blank) {
            ++shapes_.linesWithText;
            const qsizetype fields =
                1 + (shapes_.firstTabs > std::max(shapes_.firstSemicolons, shapes_.firstCommas)
                         ? line_.tabs
                     : shapes_.firstSemicolons > shapes_.firstCommas ? line_.semicolons
                                                                     : line_.commas);
            if (fields == 2 || fields == 3) ++shapes_.linesOfSheetColumns;
        }
        // The first field's storage is kept for the next line.
        QString kept = std::move(line_.first);
        kept.resize(0);
        line_ = Line();
        line_.first = std::move(kept);
        line_.number = physical_ + 1;
    }

    LineShapes shapes_;
    Line line_;
    qsizetype physical_ = 0;
    bool inQuotes_ = false;
    bool afterCr_ = false;
    bool ended_ = false;
};

}  // namespace

LineShapes scanLineShapes(QIODevice& device) {
    Scanner scanner;
    const QByteArray mark = device.peek(3);
    if (!mark.startsWith("\xFF\xFE") && !mark.startsWith("\xFE\xFF")) {
        // UTF-8, or bytes read as UTF-8 with U+FFFD for those that are not: scanned as bytes.
        if (mark.startsWith("\xEF\xBB\xBF")) device.skip(3);
        constexpr qsizetype BlockBytes = 1 << 20;
        QByteArray block(BlockBytes, Qt::Uninitialized);
        qsizetype kept = 0;  // bytes of a sequence cut by the end of the block before
        for (;;) {
            const qint64 got = device.read(block.data() + kept, BlockBytes - kept);
            if (got <= 0) break;
            const qsizetype size = kept + qsizetype(got);
            // A sequence the block's end cuts waits for the rest of its bytes.
            qsizetype end = size;
            for (qsizetype k = size - 1; k >= 0 && k >= size - 3; --k) {
                const auto b = static_cast<unsigned char>(block[k]);
                if (b < 0x80) break;
                if (b >= 0xC0) {
                    const qsizetype length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
                    if (size - k < length) end = k;
                    break;
                }
            }
            scanner.feedUtf8(block.constData(), end);
            kept = size - end;
            std::memmove(block.data(), block.constData() + end, size_t(kept));
        }
        // Bytes at the end that make no whole character read as one U+FFFD, as a decoder has it.
        if (kept > 0) scanner.feed(QString(QChar::ReplacementCharacter));
        return scanner.finish();
    }
    TextDecoder decoder(device);
    // Only the places of quotes, separators and line ends count, which every reading of the
    // bytes keeps; other bytes that are not UTF-8 read as U+FFFD.
    decoder.continuePastInvalid();
    QString piece;
    while (decoder.read(piece)) scanner.feed(piece);
    return scanner.finish();
}

}  // namespace velmora
