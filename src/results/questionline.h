// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <optional>
#include <span>

namespace velmora {

// How many ways of joining the pieces of question lines one file may try: a fixed allowance
// and a little more for each line read. A file whose lines split very many ways thus costs
// at most a few times what a usual file of its size costs; the lines over the budget count
// for the score only.
class JoinBudget {
public:
    static constexpr qint64 Allowance = 100000;
    static constexpr qint64 PerLine = 64;

    // One more line of the file was read.
    void addLine() { left_ += PerLine; }
    // Takes `ways` from the budget; false, taking nothing, when fewer are left.
    bool take(qint64 ways);
    qint64 spent() const { return spent_; }

private:
    qint64 left_ = Allowance;
    qint64 spent_ = 0;
};

// The texts of a question line the figures use, as views of the line; nothing where a text is
// not known.
struct QuestionTexts {
    // The question as shown: stationary and fluid part joined by their comma.
    std::optional<QStringView> key;
    // Where in `key` the stationary part ends, when that is known; -1 otherwise.
    qsizetype stationarySize = -1;
    std::optional<QStringView> chosen, correctAnswer;
    // The line was not tried: its ways of joining were more than the budget had left.
    bool overBudget = false;

    bool whole() const { return key && chosen && correctAnswer; }
};

// The eight texts of a question line after its number and result: stationary part, question
// (fluid part), correct answer, answer chosen and the four choices. Results files are written
// without quoting, so a text holding a comma splits into more fields than eight.
//
// With exactly eight, each text is known. With more, every way of joining the pieces back into
// eight texts is tried, out of `budget`, and kept only when it fits the line: the correct
// answer and the answer chosen are among the four choices, and the answer chosen is the
// correct one exactly when the line says "Correct". A text is then known when every way kept
// agrees on it. The pieces are views of one line, in order.
QuestionTexts readQuestionTexts(std::span<const QStringView> pieces, bool correct,
                                JoinBudget& budget);

}  // namespace velmora
