// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/classsummary.h"
#include "results/textpieces.h"

#include <QString>

#include <vector>

namespace velmora {

// The report for the terminal: per test, a line with its figures, the attempts by time
// (date and time, student, score, percent) and the questions from hardest to easiest (share
// answered right, attempts, question, the wrong choice picked most often). Texts from the files
// are written as terminalText writes them. Made a part at a time (an attempt's row, a test's
// questions), so that the terminal gets it as it is made; `tests` must outlive the parts.
TextParts textReport(const std::vector<TestSummary>& tests);

}  // namespace velmora
