// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "takingrules/choicecount.h"
#include "testfile/ownwronganswers.h"
#include "testfile/stringlist.h"

#include <array>
#include <vector>

namespace velmora {

// Checks what choice generation leaves for questions first .. last: for each, its own answer
// in exactly one of the four lists, and in the other three different non-empty answers of the
// test, unlike it and each other; a question's own wrong answers (`own`, by question index,
// when given) are all among them, and stand for answers of the test. Aborts the run when that
// does not hold.
void requireChoicesHold(const StringList& answers, qsizetype first, qsizetype last,
                        const std::array<const StringList*, ChoiceCount>& lists,
                        const std::vector<OwnWrongAnswers>& own = {});

}  // namespace velmora
