// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace velmora {

// A stretch of the text of a results file; unknown when `from` is negative.
struct TextSpan {
    qsizetype from = -1;
    qsizetype size = 0;
    bool known() const { return from >= 0; }
};

// One question of an attempt, as its line in the results file tells it. Field 1 (the asking
// position) and field 2 (the result) are always exact; the texts may be unknown when a text
// held a comma and the line could not be split in one way only. The texts are spans of the
// file's text, which the attempt keeps, so reading copies no text.
struct AnsweredQuestion {
    qsizetype line = 0;  // line of the file, from 1
    bool correct = false;
    // The question as shown, stationary part and fluid part joined by a comma: the same text
    // whichever of them held a comma.
    TextSpan key;
    // Where in `key` the stationary part ends, when that is known too; -1 otherwise.
    qsizetype stationarySize = -1;
    // The student's answer and the right one.
    TextSpan chosen;
    TextSpan correctAnswer;
};

// One BOR..EOR block: one student's attempt at one test.
struct Attempt {
    QString text;         // the whole text of the file, shared by its attempts
    QString file;         // the file as named to the program
    qsizetype line = 0;   // line of its BOR record
    qsizetype order = 0;  // place in reading order, for ties and unreadable stamps
    QString student;
    QString stamp;  // the cleaned time stamp as written
    std::optional<QDateTime> when;
    QString title;
    std::vector<AnsweredQuestion> questions;

    qsizetype correctCount() const;
    // A span of the file's text; empty when unknown.
    QStringView textOf(TextSpan span) const {
        return span.known() ? QStringView(text).mid(span.from, span.size) : QStringView();
    }
};

// Something in the input that was not read as results, and what became of it.
struct Problem {
    QString file;
    qsizetype line = 0;  // 0: the file as a whole
    QString message;
};

}  // namespace velmora
