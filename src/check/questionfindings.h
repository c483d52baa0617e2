// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/finding.h"
#include "testfile/ownwronganswers.h"
#include "testfile/testrecord.h"

#include <vector>

namespace velmora {

// Findings on the questions the loader keeps, in file order: answers too few for choice
// generation (for the questions that draw some: `own` holds the own wrong answers by question
// index), shared fluid parts and answers, warnings on empty parts of questions and notes on
// space-edged texts.
void addQuestionFindings(const std::vector<TestRecord>& questions, std::vector<Finding>& out,
                         const std::vector<OwnWrongAnswers>& own = {});

// Findings on one text: empty (of kind `empty`), or with a space at its start or end (a note).
// `part` is the test name (0) or the field of question `question` (1 to 3) it is.
void addFieldNotes(int part, const QString& text, qsizetype line, std::vector<Finding>& out,
                   FindingKind empty = FindingKind::EmptyField, qsizetype question = 0);

// "question 4", "questions 2 and 5", "questions 1 to 3, 7 and 9": numbers in ascending order.
QString questionsText(const std::vector<qsizetype>& numbers);

}  // namespace velmora
