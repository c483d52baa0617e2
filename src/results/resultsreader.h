// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/attempt.h"
#include "results/attemptstore.h"

#include <QIODevice>
#include <QLocale>
#include <QString>

#include <memory>
#include <vector>

namespace velmora {

// What was read from results files: the attempts, in reading order, what was not read, and
// the store of the attempts' texts and answers.
struct ResultsRead {
    Attempts attempts;
    std::vector<Problem> problems;
    std::shared_ptr<AttemptStore> store = std::make_shared<AttemptStore>();
    // Ways of joining the pieces of question lines tried, over all files.
    qint64 joinsTried = 0;
};

// Reads the text of one results file named `file`, adding each complete BOR..EOR block as one
// attempt and each thing that cannot be read as a problem:
// - lines end with CR, LF or CR LF;
// - a file whose first line is no BOR record is no results file, and is left out whole;
// - a BOR record glued to the end of the line before it (a file whose last line had no line
//   end, appended to) still begins a block where its header line follows it; an EOR record
//   before it closes the block before;
// - a block that ends without its EOR record (the file ends, or the next BOR comes first) is
//   cut off and left out, and so is a block with a line that gives no number and result;
// - a line outside the blocks is left out;
// - a question line with more than ten fields (a text held a comma) still counts for the
//   score; when its texts cannot be split in one way only, or the file's budget of ways to
//   try is spent, it is reported and left out of the figures that need them.
// Stamps are read with parseStamp in the locale `home`.
void readResultsText(const QString& text, const QString& file, ResultsRead& into,
                     const QLocale& home = QLocale());

// Reads the file at a real path a piece at a time (any of the program's text encodings), so
// that memory holds a piece of it and the attempts' numbers, never its whole text.
void readResultsFile(const QString& path, ResultsRead& into, const QLocale& home = QLocale());
// The same reading of a device open for reading, named `path`, `pieceBytes` at a time.
void readResultsDevice(QIODevice& device, const QString& path, ResultsRead& into,
                       const QLocale& home = QLocale(), qsizetype pieceBytes = 256 * 1024);

}  // namespace velmora
