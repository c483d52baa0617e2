// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QString>

#include <vector>

namespace velmora {

// How a file's lines are laid out, outside quotes: what tells the cause behind findings on
// many records (a file separated otherwise than by commas, a missing column, empty lines).
// A line that a quoted line break continues counts as one with the line it starts on.
struct LineShapes {
    // The first line.
    qsizetype firstCommas = 0;
    qsizetype firstSemicolons = 0;
    qsizetype firstTabs = 0;
    QString firstField;  // trimmed, without its quotes; only its start
    // The lines after the first up to the one whose first field is "EOT" (or the end).
    qsizetype questionLines = 0;         // that hold any text
    qsizetype questionLinesOfThree = 0;  // that hold exactly three comma-separated fields
    // Empty lines (nothing but blanks) from the first line up to that "EOT" line, the first
    // few of them by line number, and how many there are.
    std::vector<qsizetype> emptyLines;
    qsizetype emptyLineCount = 0;
    // Every line with text, and those of two or three fields separated by the first line's
    // most frequent separator: a spreadsheet's columns of questions and answers.
    qsizetype linesWithText = 0;
    qsizetype linesOfSheetColumns = 0;

    friend bool operator==(const LineShapes&, const LineShapes&) = default;
};

// Reads the device from where it stands to its end, in the encoding its byte-order mark names
// (UTF-8 without one, bytes that are not UTF-8 read as U+FFFD); only counts are kept.
LineShapes scanLineShapes(QIODevice& device);

}  // namespace velmora
