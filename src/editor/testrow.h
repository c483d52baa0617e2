// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "testfile/ownwronganswers.h"

#include <QString>

namespace velmora {

// One question of a test as the editor holds it; the number is its row, counted from 1.
struct TestRow {
    QString stationary;
    QString question;  // the fluid part
    QString answer;
    // Its own wrong answers, kept after the test's end record; empty where it has none.
    OwnWrongAnswers wrong{};

    bool operator==(const TestRow&) const = default;
};

// The table's columns, in the order of a test file's fields after the number, then the own
// wrong answers.
enum EditorColumn {
    StationaryColumn = 0,
    QuestionColumn = 1,
    AnswerColumn = 2,
    WrongAnswer1Column = 3,
    WrongAnswer2Column = 4,
    WrongAnswer3Column = 5,
};
inline constexpr int EditorColumnCount = 6;

QString& cellOf(TestRow& row, int column);
const QString& cellOf(const TestRow& row, int column);

// A text as a cell holds it, which is exactly what a save writes: each double quote becomes an
// apostrophe (a test file's fields cannot hold one) and each line break or tab a space (a
// field is one line, and a tab would split the cell when copied).
QString cellText(const QString& text);
// The same, taking the text's place where it needs nothing.
QString cellText(QString&& text);

}  // namespace velmora
