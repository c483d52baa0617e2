// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/textpool.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace velmora {

// One question of an attempt, as its line in the results file tells it. Field 1 (the asking
// position) and field 2 (the result) are always exact; the texts may be unknown when a text
// held a comma and the line could not be split in one way only. The texts are ids in the pool
// of the reading, so an attempt holds numbers only, whatever its texts.
struct AnsweredQuestion {
    bool correct = false;
    // Where in `key` the stationary part ends, when that is known too; -1 otherwise.
    qint32 stationarySize = -1;
    // The question as shown, stationary part and fluid part joined by a comma: the same text
    // whichever of them held a comma.
    TextId key = NoText;
    // The student's answer and the right one.
    TextId chosen = NoText;
    TextId correctAnswer = NoText;
};

// One BOR..EOR block: one student's attempt at one test.
struct Attempt {
    std::shared_ptr<const TextPool> texts;  // the texts the ids of the questions name
    QString file;                           // the file as named to the program
    qsizetype line = 0;                     // line of its BOR record
    qsizetype order = 0;                    // place in reading order, for ties and bad stamps
    qint32 number = 0;  // the student's how-manieth attempt at the test, by time (0: not told)
    QString student;
    QString stamp;  // the cleaned time stamp as written
    std::optional<QDateTime> when;
    QString title;
    std::vector<AnsweredQuestion> questions;

    qsizetype correctCount() const;
    // A text of the attempt; empty when unknown.
    QStringView textOf(TextId id) const { return texts ? texts->text(id) : QStringView(); }
};

// Attempts in time order: those with a time first, by time, then the rest; ties in reading
// order.
bool isEarlierAttempt(const Attempt& a, const Attempt& b);

// Something in the input that was not read as results, and what became of it.
struct Problem {
    QString file;
    qsizetype line = 0;  // 0: the file as a whole
    QString message;
};

}  // namespace velmora
