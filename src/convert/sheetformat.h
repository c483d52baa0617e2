// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "convert/importquestions.h"
#include "convert/linecutter.h"
#include "convert/sheetsplitter.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <vector>

namespace velmora {

// Splits a spreadsheet's CSV or TSV text into rows, as the program reads test files: a quoted
// cell runs to the next double quote that is not doubled (two stand for one; separators and
// line breaks inside are text), an unquoted cell is trimmed of spaces, CR LF, LF and CR end a
// row. Rows with no text are left out.
std::vector<SheetRow> splitSheet(const QString& text, QChar separator);

// The separator of the text's first line, outside quotes: the most frequent of tab, semicolon
// and comma (comma when there is none). A ".tsv" file is always separated by tabs.
QChar sheetSeparator(const QString& text, const QString& path);

// Whether a row is a header: every cell names a column ("Question", "Answer", "Stationary
// part" ...).
bool isHeaderRow(const QStringList& cells);

// The number of cells up to the last that holds text.
qsizetype usedWidth(const QStringList& cells);

// A sheet of two columns, question and answer, or three: stationary part, question, answer;
// or four, as a test file that a spreadsheet saved with semicolons or tabs: number,
// stationary part, question, answer, from its "BOT" row to its "EOT" row.
ImportResult readSheet(const QString& text, const QString& path);
// The same over a text read in pieces, three times: for the separator, for the columns, and
// for the questions, so that no row is held longer than it is read. With `stream`, each
// question is settled and handed on as it is read; nothing is read when the text cannot be
// read to its end (`error` is set).
ImportResult readSheet(const TextPass& text, const QString& path, QuestionStream* stream = nullptr);

// Cells joined by the separator, each quoted where it holds a separator, a quote or a line
// break, with its quotes doubled.
QString sheetLine(const QStringList& cells, QChar separator);

}  // namespace velmora
