// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "convert/importquestions.h"
#include "platform/randomsource.h"
#include "takingrules/choicecount.h"

#include <QString>

#include <array>
#include <vector>

namespace velmora {

// A question with the four choices the program would offer when the test is taken.
struct QuestionWithChoices {
    QString question;  // as the main window shows it
    QString answer;
    std::array<QString, ChoiceCount> choices;  // in the order of the four choice boxes
    int right = 0;                             // the index of the answer among them
};

// "stationary part" and "fluid part" read as one, as the two question boxes show them.
QString shownQuestion(const ImportedQuestion& question);

// The number of different answers; each question needs three besides its own.
qsizetype differentAnswers(const std::vector<ImportedQuestion>& questions);

// How many of the questions have own wrong answers.
qsizetype questionsWithOwnWrongAnswers(const std::vector<ImportedQuestion>& questions);

// The indices of the questions that cannot be offered three different wrong choices: their own
// wrong answers and the other answers of the test together hold too few.
std::vector<qsizetype> questionsLackingChoices(const std::vector<ImportedQuestion>& questions);

// Draws the choices of every question as the program draws them when the test is taken: the
// answer in a drawn place, then its own wrong answers and, for those it lacks, other answers of
// the test, distinct by text. No question may lack choices (questionsLackingChoices).
std::vector<QuestionWithChoices> drawChoices(const std::vector<ImportedQuestion>& questions,
                                             RandomSource& random);

}  // namespace velmora
