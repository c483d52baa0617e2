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

    // Where the scan stands between two bytes: inside quotes or not, and just after a CR.
    struct ScanState {
        bool inQuotes = false;
        bool afterCr = false;
    };
    // What a block's marks mean, given the state before its first byte, a bit a byte.
    struct BlockMasks {
        quint64 valid;       // the bytes of the block the piece holds
        quint64 inside;      // inside quotes (a quote: after it)
        quint64 outside;     // the valid bytes not inside quotes
        quint64 ends;        // every CR, and every LF that does not follow a CR
        quint64 lineEnds;    // the ends outside quotes
        quint64 separators;  // commas, semicolons and tabs outside quotes
        quint64 unread;      // the bytes to read: all but the LF of a CR LF
        // The state before byte `at` of the block.
        ScanState before(const Marks& m, int at, ScanState first) const;
    };
    static BlockMasks blockMasks(const Marks& m, int n, ScanState state);

    struct Line {
        qsizetype commas = 0, semicolons = 0, tabs = 0;  // outside quotes
        bool text = false;                               // anything but blanks
        bool firstDone = false;                          // the first field has ended
        int firstSize = 0;  // characters of the first field kept in first_
        // Where in first_ the first field's quotes stood, if it begins with one (after
        // blanks): its text as the reader takes it lies between them (-1: no such quote).
        // `stray`: a quote elsewhere, inside the text or doubled, so that it is no "EOT".
        int openedAt = -1, closedAt = -1;
        bool stray = false;
        // Counts a quote of the first field, `kept` characters of it kept in `first` before it.
        void quoteAt(const char16_t* first, int kept) {
            if (openedAt < 0 && !stray) {
                for (int k = 0; k < kept; ++k)
                    stray = stray || (first[k] != u' ' && first[k] != u'\t');
                if (!stray) openedAt = kept;
            } else if (closedAt < 0 && !stray) {
                closedAt = kept;
            } else if (kept == closedAt) {
                stray = true;
            }
        }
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
    // Reads the first field of the line from the block at `d`, `n` of its bytes valid, from the
    // first byte of `unread` up to `stop` (its first separator or line end outside quotes, 0
    // for none in the block), `available` bytes readable from `d` on. Returns where a byte
    // from 80 hex on needs decoding, or -1 when the field was read up to its stop.
    int readFirstFieldInBlock(const char* d, int n, quint64 unread, quint64 stop,
                              const BlockMasks& b, const Marks& m, qsizetype available);
    // Reads the `size` bytes at `d` of a line's first field, before its first separator or line
    // end outside quotes; returns how many it read, fewer when a byte from 80 hex on follows.
    // `wide`: 16 bytes from `d` on may be read.
    int readFirstField(const char* d, int size, bool wide);
    // The same at once for the usual field, up to 16 bytes from 20 to 7F hex, quoted or not;
    // false, having read nothing, for any other.
    bool readPlainFirstField(const char* d, int size);
    // Reads the line's start byte by byte from `i` until it is settled; returns where it stopped.
    qsizetype readStart(const char* d, qsizetype i, qsizetype size);
    // Decodes the run of bytes from 80 hex on from `i` into the line's start; returns its end.
    qsizetype readHighRun(Line& line, const char* d, qsizetype i, qsizetype size);
    void endLine();
    void endFirstLine(const Line& line);

    ByteForm form_;
    LineShapes shapes_;
    QString decoded_;  // the characters of bytes from 80 hex on at a line's start

    Line line_;  // the line being read
    qsizetype number_ = 1;
    char16_t first_[FirstFieldKept] = {};
    qsizetype physical_ = 0;  // line ends read, those inside quotes included
    ScanState state_;
    bool ended_ = false;  // the "EOT" line was read
    // A spreadsheet's columns are separated by what the first line holds most of.
    bool columnsByTabs_ = false;
    bool columnsBySemicolons_ = false;
};

}  // namespace velmora
