// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/classsummary.h"
#include "results/textpieces.h"

#include <QString>

#include <vector>

namespace velmora {

// Parts of the web page of the results, as XHTML text.

// A table cell and a header cell, the text escaped; `number` aligns it to the right.
QString cell(const QString& text, bool number = false);
QString headCell(const QString& text, bool number = false);

// The test's figures as a table of one row (class "figures").
QString testFiguresTable(const TestSummary& test);

// The item analysis of the test's questions, hardest first (class "items"); the rows to look
// at again are of class "look-again" and say why.
QString itemTable(const TestSummary& test);

// A section per student, by name: their attempts, and each attempt's answers in a details
// element (question, their choice, the right answer, right or wrong). Given a part at a time
// (a heading, an attempt's row, an attempt's answers); `tests` must outlive the parts.
TextParts studentSections(const std::vector<TestSummary>& tests);

}  // namespace velmora
