// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/classsummary.h"

#include "files/atomicwrite.h"

#include <QByteArray>

#include <vector>

namespace velmora {

// The attempts of every test as a table for a spreadsheet: a header row, then one row per
// attempt (test, date and time, student, right answers, questions, percent, file and line).
// Fields holding a comma, a double quote or a line break are quoted, double quotes doubled;
// a text that a spreadsheet would take for a formula gets an apostrophe in front: one whose
// first character after blanks (spaces of any kind, tabs, line ends, byte-order marks) is =, +,
// - or @, and one that begins with a tab or a CR. UTF-8 with a byte-order mark, so spreadsheets
// know the encoding; CR LF after each row. Given a row at a time as it is made; `tests` must
// outlive the source.
ChunkSource csvReport(const std::vector<TestSummary>& tests);

// The byte-order mark that opens every CSV file of the reports.
inline constexpr char CsvByteOrderMark[] = "\xEF\xBB\xBF";

// One field as it goes into the table.
QString csvField(const QString& text, bool isText = true);

}  // namespace velmora
