// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/attempt.h"
#include "results/classsummary.h"

#include <QString>

namespace velmora {

// The texts the reports share, so the terminal, the web page and the spreadsheet agree.

// "2024-03-15 14:05:09" for a stamp that was read; the stamp as written otherwise.
QString attemptTime(const Attempt& attempt);
// "5 / 6".
QString attemptScore(const Attempt& attempt);
// The percent in its shortest form with a point: 83.33, 12.5, 100, 0.
QString percentFigure(double percent);
// "0-9", "10-19", ..., "90-100".
QString bandLabel(int band);
// The wrong answer picked most: "Sacramento (2)"; every one tied for most, "Boise (2); Helena
// (2)"; "none picked twice (3 different)" when several were each picked once; "-" when there
// is none.
QString wrongChoiceText(const QuestionFigures& q);
// Every wrong answer picked, most picked first: "Boise (3); Helena (1)"; empty for none.
QString allWrongChoicesText(const QuestionFigures& q);
// "3 attempts, 6 questions, average 72.22 %".
QString testLine(const TestSummary& test);
// What KR-20 and the SEM cover: "KR-20 and SEM over 15 of 16 questions, those every analysed
// attempt was asked", or why there are none.
QString kr20Coverage(const TestSummary& test);
// Under 20 analysed attempts, a caution that the figures say little yet; empty otherwise.
QString fewAttemptsCaution(const TestSummary& test);
// "FILE:LINE: message", or "FILE: message" for the file as a whole.
QString problemText(const Problem& problem);

}  // namespace velmora
