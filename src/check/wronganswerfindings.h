// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/finding.h"
#include "testfile/ownwronganswers.h"

#include <vector>

namespace velmora {

// Findings on the block of own wrong answers after the end record: a note on what it gives
// when the program uses it; otherwise each flaw, then why the program draws every question's
// wrong choices as if there were none.
void addWrongAnswerFindings(const WrongAnswerBlock& block, qsizetype questionCount,
                            std::vector<Finding>& out);

// The own wrong answers of the block, by question index, for the first `count` questions;
// empty when the program does not use the block.
std::vector<OwnWrongAnswers> usedOwnWrongAnswers(const WrongAnswerBlock& block, qsizetype count);

}  // namespace velmora
