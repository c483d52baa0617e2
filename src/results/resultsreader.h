// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/attempt.h"

#include <QLocale>
#include <QString>

#include <vector>

namespace velmora {

// What was read from results files: the attempts, in reading order, and what was not read.
struct ResultsRead {
    std::vector<Attempt> attempts;
    std::vector<Problem> problems;
};

// Reads the text of one results file named `file`, adding each complete BOR..EOR block as one
// attempt and each thing that cannot be read as a problem:
// - a file whose first line is no BOR record is no results file, and is left out whole;
// - a block that ends without its EOR record (the file ends, or the next BOR comes first) is
//   cut off and left out, and so is a block with a line that gives no number and result;
// - a line outside the blocks is left out;
// - a question line with more than ten fields (a text held a comma) still counts for the
//   score; when its texts cannot be split in one way only it is reported and left out of the
//   figures that need them.
// Stamps are read with parseStamp in the locale `home`.
void readResultsText(const QString& text, const QString& file, ResultsRead& into,
                     const QLocale& home = QLocale());

// Reads the file at a real path (the whole of it, any of the program's text encodings).
void readResultsFile(const QString& path, ResultsRead& into, const QLocale& home = QLocale());

}  // namespace velmora
