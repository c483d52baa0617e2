// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "convert/importquestions.h"
#include "testfile/ownwronganswers.h"

#include <QString>

#include <optional>
#include <vector>

namespace velmora {

// The text as one line: every run of white space (line breaks and tabs included) one space,
// none at the ends.
QString oneLine(const QString& text);

// Whether the question can stand in a test file as it is (after its texts were made one line
// each): why not, or nothing.
std::optional<QString> whyNotStorable(const ImportedQuestion& question);

// The note on a question whose one answer of full credit is taken as its right answer while
// `partial` others earn a part of it.
QString partialCreditNote(int partial);

// Warns, for the question of `line`, of each picture its texts show, which a test cannot.
void warnOfPictures(const std::vector<QString>& pictures, int line, ImportResult& result);

// Makes each text of the imported questions one line and moves those that cannot be stored
// to the left-out list, keeping that list in line order. Of each question's wrong answers it
// keeps the first three that are not empty and differ from its answer and each other, with a
// note where it had more.
void settleQuestions(ImportResult& result);

// A settled question's wrong answers as a test file keeps them.
OwnWrongAnswers ownWrongAnswersOf(const ImportedQuestion& question);

}  // namespace velmora
