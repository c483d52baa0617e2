// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/lineshapes.h"
#include "storage/readertext.h"

#include <QString>

namespace velmora {

// Works out a file's LineShapes from its text as the record reader's bytes (see ByteForm),
// given piece by piece as the text is read. Quotes, separators and line ends are found on the
// bytes, 64 at a time; only the start of each line (its first field and whether it holds any
// text) is decoded, as the text's encoding has it.
class LineShapeScanner {
public:
    explicit LineShapeScanner(ByteForm form) : form_(form) {}

    // Takes the next `size` bytes of the text; a piece holds whole characters only.
    void feed(const char* bytes, qsizetype size);
    // The shapes of the whole text fed, its last line ended by the end of the text.
    LineShapes finish();

private:
    static constexpr qsizetype FirstFieldKept = 16;
    static constexpr qsizetype EmptyLinesKept = 100;

    // Where the quotes, separators and line ends lie in a window of up to 64 bytes, a bit a
    // byte from the lowest.
    struct Marks {
        quint64 quotes = 0, commas = 0, semicolons = 0, tabs = 0, crs = 0, lfs = 0;
    };
    static Marks marksIn(const char* d, qsizetype n);

    // Whether the rest of the line matters only for its quotes, separators and line ends.
    bool settled() const { return text_ && (firstDone_ || firstSize_ == FirstFieldKept); }
    // Reads the line's start byte by byte from `i` until it is settled; returns where it stopped.
    qsizetype readStart(const char* d, qsizetype i, qsizetype size);
    // Reads a settled line from `i` within the window at `w` to its end or the window's end;
    // returns where it stopped.
    qsizetype readSettled(const Marks& m, qsizetype w, qsizetype n, qsizetype i);
    // A character of the line that is no quote, separator outside quotes or line end.
    void textStep(char16_t c) {
        if (!text_ && !QChar::isSpace(c)) text_ = true;
        if (!firstDone_ && firstSize_ < FirstFieldKept) first_[firstSize_++] = c;
    }
    void endLine();

    ByteForm form_;
    LineShapes shapes_;
    QString decoded_;  // the characters of bytes from 80 hex on at a line's start

    // The line being read.
    qsizetype number_ = 1;
    qsizetype commas_ = 0, semicolons_ = 0, tabs_ = 0;
    bool text_ = false;       // anything but blanks
    bool firstDone_ = false;  // the first field has ended
    char16_t first_[FirstFieldKept] = {};
    qsizetype firstSize_ = 0;

    qsizetype physical_ = 0;  // line ends read, those inside quotes included
    bool inQuotes_ = false;
    bool afterCr_ = false;  // the last byte was a CR
    bool ended_ = false;    // the "EOT" line was read
};

}  // namespace velmora
