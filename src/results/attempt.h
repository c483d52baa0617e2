// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// One question of an attempt, as its line in the results file tells it. Field 1 (the asking
// position) and field 2 (the result) are always exact; the texts may be unknown when a text
// held a comma and the line could not be split in one way only.
struct AnsweredQuestion {
    qsizetype line = 0;  // line of the file, from 1
    bool correct = false;
    // The question as shown, stationary part and fluid part joined by a comma: the same text
    // whichever of them held a comma. Empty when unknown.
    std::optional<QString> key;
    // Both parts, when their boundary is known too.
    std::optional<std::array<QString, 2>> parts;
    // The student's answer and the right one, when known.
    std::optional<QString> chosen;
    std::optional<QString> correctAnswer;
};

// One BOR..EOR block: one student's attempt at one test.
struct Attempt {
    QString file;         // the file as named to the program
    qsizetype line = 0;   // line of its BOR record
    qsizetype order = 0;  // place in reading order, for ties and unreadable stamps
    QString student;
    QString stamp;  // the cleaned time stamp as written
    std::optional<QDateTime> when;
    QString title;
    std::vector<AnsweredQuestion> questions;

    qsizetype correctCount() const;
};

// Something in the input that was not read as results, and what became of it.
struct Problem {
    QString file;
    qsizetype line = 0;  // 0: the file as a whole
    QString message;
};
