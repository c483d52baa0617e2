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
// note where it had more. Of a streaming reading, whose questions were settled as they came
// (keepQuestion), it joins what that found to the reading's findings, as in a reading settled
// at its end.
void settleQuestions(ImportResult& result);

// Hands a question read on: into `questions`, to be settled with the rest, or, while the
// reading streams, settled now and packed, or left out.
void keepQuestion(ImportResult& result, ImportedQuestion question);

// Settles one question as settleQuestions does, what it finds into `found`; false when the
// question is left out.
bool settleQuestion(ImportedQuestion& question, QuestionStream& found);

// Settles wrong answers given to a question after it was settled, as settleQuestions would
// have; notes into `notes`.
void settleWrongAnswers(ImportedQuestion& question, std::vector<ImportIssue>& notes);

// A settled question's wrong answers as a test file keeps them.
OwnWrongAnswers ownWrongAnswersOf(const ImportedQuestion& question);

}  // namespace velmora
