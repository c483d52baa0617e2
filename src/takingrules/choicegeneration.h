// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/randomsource.h"
#include "takingrules/choicecount.h"
#include "testfile/ownwronganswers.h"
#include "testfile/stringlist.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace velmora {

// The own wrong answers of the questions by question index: item i of list w is the question's
// (w + 1)th own wrong answer, the empty text where it has fewer.
using OwnWrongLists = std::array<const StringList*, OwnWrongAnswerCount>;

// Builds the four choices of every question from first to last: its own answer in the list
// drawn for it (one draw), then, list by list in ascending order, a drawn answer of the test
// that is non-empty and unlike every choice already placed for that question (drawing again
// until one fits). The answers must give every question three such texts, or this never ends.
//
// A question with own wrong answers (`own`, when given) draws its right list the same way,
// then, while it has fewer than three wrong texts, drawn answers of the test as above that
// are unlike its answer and its wrong texts so far, and then places its three wrong texts,
// own ones first in their order and drawn ones after, into the other lists in ascending list
// order, each list's text drawn from those not yet placed (no draw for the last). A question
// without own wrong answers draws exactly as without `own`.
void generateSelections(const StringList& answers, qsizetype first, qsizetype last,
                        const std::array<StringList*, ChoiceCount>& lists, RandomSource& generator,
                        const OwnWrongLists* own = nullptr);

// The four choices of question i, drawn as generateSelections draws them for a test of `count`
// questions whose answers `answerOf` gives: its answer at one of them, the other three from
// `own` (its own wrong answers, given ones only, all different) and drawn answers. For banks
// whose answers are not held as a list.
std::array<QString, ChoiceCount> selectionsFor(qsizetype i, qsizetype count,
                                               const std::function<QString(qsizetype)>& answerOf,
                                               QStringList own, RandomSource& generator);

}  // namespace velmora
