// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "convert/importquestions.h"

#include <QString>

#include <optional>

namespace velmora {

class PackedQuestions;

// What a bank's questions give the drawing of choices.
struct BankChoices {
    qsizetype answers = 0;  // different answers
    // Questions that cannot be offered three different wrong choices from their own wrong
    // answers and the other answers, and the line of the first.
    qsizetype lacking = 0;
    int firstLacking = 0;
};
BankChoices choicesOf(const PackedQuestions& questions);

// Why the questions cannot be written in the format `to` (a format other than a test file):
// an Aiken question its readers would not read back (the first, and how many more), or
// questions that cannot be given three different wrong answers; nothing when they can be.
std::optional<QString> exportRefusal(const PackedQuestions& questions, QuestionFormat to);

}  // namespace velmora
