// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/lineshapes.h"

#include "storage/textdecoder.h"

#include <QByteArray>

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace velmora {

namespace {

constexpr qsizetype kEmptyLinesKept = 100;
constexpr qsizetype kFirstFieldKept = 16;

// The line being read.
struct Line {
    qsizetype number = 1;
    qsizetype commas = 0, semicolons = 0, tabs = 0;
    bool text = false;       // anything but blanks
    bool firstDone = false;  // the first field has ended
    QString first;
};

// The first position from `i` on, before `size`, of a quote, separator or line end.
qsizetype findMark(const char* d, qsizetype i, qsizetype size) {
#ifdef __SSE2__
    // Sixteen bytes at a time: most of a line is plain text.
    const __m128i marks[6] = {_mm_set1_epi8('"'),  _mm_set1_epi8(','),  _mm_set1_epi8(';'),
                              _mm_set1_epi8('\t'), _mm_set1_epi8('\r'), _mm_set1_epi8('\n')};
    for (; i + 16 <= size; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        __m128i hit = _mm_cmpeq_epi8(v, marks[0]);
        for (int k = 1; k < 6; ++k) hit = _mm_or_si128(hit, _mm_cmpeq_epi8(v, marks[k]));
        const int mask = _mm_movemask_epi8(hit);
        if (mask != 0) return i + __builtin_ctz(unsigned(mask));
    }
#endif
    for (; i < size; ++i) {
        const char c = d[i];
        if (c == '"' || c == ',' || c == ';' || c == '\t' || c == '\r' || c == '\n') break;
    }
    return i;
}

class Scanner {
public:
    void feed(const QString& piece) {
        for (const QChar c : piece) step(c);
    }
    // The same for UTF-8 bytes, which hold every character whole: only the marks are looked
    // at one by one, and the text between them only while the line still needs it.
    void feedUtf8(const char* d, qsizetype size) {
        QString run;
        for (qsizetype i = 0; i < size;) {
            const qsizetype mark = findMark(d, i, size);
            if (mark > i) {
                afterCr_ = false;
                const bool wanted =
                    !line_.text || (!line_.firstDone && line_.first.size() < kFirstFieldKept);
                if (wanted) {
                    run.resize(0);
                    appendUtf8(d + i, mark - i, run);
                    for (const QChar c : run) step(c);
                }
            }
            if (mark == size) break;
            step(QChar(char16_t(d[mark])));
            i = mark + 1;
        }
    }
    LineShapes finish() {
        if (line_.text || line_.commas + line_.semicolons + line_.tabs > 0) endLine();
        return shapes_;
    }

private:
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
        if (!line_.firstDone && line_.first.size() < kFirstFieldKept) line_.first += c;
    }

    void endLine() {
        const QString first = line_.first.trimmed();
        const bool blank = !line_.text && line_.commas + line_.semicolons + line_.tabs == 0;
        if (line_.number == 1) {
            shapes_.firstCommas = line_.commas;
            shapes_.firstSemicolons = line_.semicolons;
            shapes_.firstTabs = line_.tabs;
            shapes_.firstField = first;
        }
        if (first == QLatin1String("EOT")) ended_ = true;
        if (!ended_) {
            if (blank) {
                if (++shapes_.emptyLineCount <= kEmptyLinesKept) {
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
        line_ = Line();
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
