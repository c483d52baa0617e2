// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/attempt.h"

#include <QStringView>

#include <span>
#include <vector>

namespace velmora {

// The eight texts of a question line after its number and result: stationary part, question
// (fluid part), correct answer, answer chosen and the four choices. Results files are written
// without quoting, so a text holding a comma splits into more fields than eight.
//
// With exactly eight, each text is known. With more, every way of joining the pieces back into
// eight texts is tried and kept only when it fits the line: the correct answer and the answer
// chosen are among the four choices, and the answer chosen is the correct one exactly when
// the result says "Correct". A text is then known when every way kept agrees on it. Sets the
// spans of `question` that are known, as places in `text` (which holds the pieces); true when
// the figures have all they need: the question (its two parts joined), the answer chosen and
// the correct answer.
bool readQuestionTexts(QStringView text, const std::vector<QStringView>& pieces,
                       AnsweredQuestion& question);
bool readQuestionTexts(QStringView text, std::span<const QStringView> pieces,
                       AnsweredQuestion& question);

}  // namespace velmora
