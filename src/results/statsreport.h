// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/atomicwrite.h"
#include "results/classsummary.h"
#include "results/textpieces.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace velmora {

// The item analysis as tables, for spreadsheets and for the terminal. `analysed` says which
// attempts were analysed (AttemptSelection::description) and ends each row of the CSV
// tables, in a column "Analysed". The CSV tables are given a row at a time as they are made;
// `tests` must outlive them.

// A figure with `decimals` decimals and a point; empty where it is not defined.
QString figureText(const std::optional<double>& value, int decimals);

// Why a question is worth looking at again, or nothing: a negative discrimination (stronger
// students got it wrong more often), one near zero (below 0.1) of a question some but not all
// got right, a facility above 0.9 or below 0.2.
QStringList lookAgain(const QuestionFigures& q);

// Per test: Test, Attempts, Students, Questions, Mean %, Median %, SD %, Lowest %,
// Highest %, KR-20, SEM %. CSV as csvReport writes it.
ChunkSource testsCsv(const std::vector<TestSummary>& tests, const QString& analysed);

// Per question of each test, hardest first: Test, Stationary, Question, Correct Answer,
// Attempts, Right, Facility, Discrimination, Item-total r, Wrong choices.
ChunkSource itemsCsv(const std::vector<TestSummary>& tests, const QString& analysed);

// One row per attempt (Test, Student, Attempt: the student's how-manieth at the test, Date and
// time, Percent) and one column per question of its test, named by the question as shown
// (after its test's title when there are several tests): 1 right, 0 wrong, empty not asked.
// Each test is a table of its own, its header and then its rows, the tables one after another
// with an empty line between two.
ChunkSource matrixCsv(const std::vector<TestSummary>& tests, const QString& analysed);

// The terminal's part: the test statistics as one table, then the questions to look at
// again, each with its reasons. Made a row at a time; `tests` must outlive the parts.
TextParts statisticsText(const std::vector<TestSummary>& tests, const QString& analysed);

}  // namespace velmora
