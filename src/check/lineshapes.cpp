// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/lineshapes.h"

#include "storage/textdecoder.h"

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

class Scanner {
public:
    void feed(const QString& piece) {
        for (const QChar c : piece) step(c);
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
        if (!line_.firstDone && line_.first.size() < FirstFieldKept) line_.first += c;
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
    TextDecoder decoder(device);
    // Only the places of quotes, separators and line ends count, which every reading of the
    // bytes keeps; other bytes that are not UTF-8 read as U+FFFD.
    decoder.continuePastInvalid();
    Scanner scanner;
    QString piece;
    while (decoder.read(piece)) scanner.feed(piece);
    return scanner.finish();
}

}  // namespace velmora
