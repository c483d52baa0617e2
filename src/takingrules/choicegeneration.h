// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/randomsource.h"
#include "takingrules/choicecount.h"
#include "testfile/stringlist.h"

#include <array>

namespace velmora {

// Builds the four choices of every question from first to last: its own answer in the list
// drawn for it (one draw), then, list by list in ascending order, a drawn answer of the test
// that is non-empty and unlike every choice already placed for that question (drawing again
// until one fits). The answers must give every question three such texts, or this never ends.
void generateSelections(const StringList& answers, qsizetype first, qsizetype last,
                        const std::array<StringList*, ChoiceCount>& lists, RandomSource& generator);

}  // namespace velmora
