// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/lineshapes.h"
#include "testfile/readertext.h"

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
    static constexpr int FirstFieldKept = 16;
    static constexpr qsizetype EmptyLinesKept = 100;

    // Where the quotes, separators and line ends lie in a block of up to 64 bytes, a bit a
    // byte from the lowest: `others` semicolons and tabs, `semicolons` only when asked for.
    struct Marks {
        quint64 quotes = 0, commas = 0, others = 0, semicolons = 0, crs = 0, lfs = 0;
    };
    static Marks marksIn(const char* d, qsizetype n, bool semicolons);

    struct Line {
        qsizetype commas = 0, semicolons = 0, tabs = 0;  // outside quotes
        bool text = false;                               // anything but blanks
        bool firstDone = false;                          // the first field has ended
        int firstSize = 0;  // characters of the first field kept in first_
        // Whether the rest of the line matters only for its quotes, separators and line end.
        bool settled() const { return text && (firstDone || firstSize == FirstFieldKept); }
        bool firstKept() const { return text && firstSize == FirstFieldKept; }
    };

    // Reads from `i` a block of 64 bytes at a time; returns where it stopped: at the end, or
    // where a line's start holds bytes from 80 hex on that need decoding.
    qsizetype readBlocks(const char* d, qsizetype i, qsizetype size);
    // Whether the first field, of which the block at `d` holds the characters `chars` (quotes
    // left out) up to a separator, cannot be "EOT" and matters no further: past the first line
    // only that counts of it, and a field that holds text tells it by its first character.
    bool cannotEnd(const char* d, quint64 chars) const;
    // Reads the `size` bytes at `d` of a line's first field, before its first separator or line
    // end outside quotes; returns how many it read, fewer when a byte from 80 hex on follows.
    // `wide`: 16 bytes from `d` on may be read.
    int readFirstField(const char* d, int size, bool wide);
    // Reads the line's start byte by byte from `i` until it is settled; returns where it stopped.
    qsizetype readStart(const char* d, qsizetype i, qsizetype size);
    void endLine();
    void endFirstLine(const Line& line);

    ByteForm form_;
    LineShapes shapes_;
    QString decoded_;  // the characters of bytes from 80 hex on at a line's start

    Line line_;  // the line being read
    qsizetype number_ = 1;
    char16_t first_[FirstFieldKept] = {};
    qsizetype physical_ = 0;  // line ends read, those inside quotes included
    bool inQuotes_ = false;
    bool afterCr_ = false;  // the last byte was a CR
    bool ended_ = false;    // the "EOT" line was read
    // A spreadsheet's columns are separated by what the first line holds most of.
    bool columnsByTabs_ = false;
    bool columnsBySemicolons_ = false;
};

}  // namespace velmora
