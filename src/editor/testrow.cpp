// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/testrow.h"

#include "testfile/textcleaning.h"

#include <algorithm>

namespace velmora {

QString& cellOf(TestRow& row, int column) {
    if (column >= WrongAnswer1Column && column <= WrongAnswer3Column) {
        return row.wrong[size_t(column - WrongAnswer1Column)];
    }
    return column == StationaryColumn ? row.stationary
           : column == QuestionColumn ? row.question
                                      : row.answer;
}

const QString& cellOf(const TestRow& row, int column) {
    return cellOf(const_cast<TestRow&>(row), column);
}

QString cellText(const QString& text) {
    static constexpr TextCleaning Cell{
        .replaced = "\"", .with = "'", .controls = ControlCharacters::AsSpace};
    // Most texts need nothing: they are kept as they are, shared, not copied.
    const bool clean = std::all_of(text.begin(), text.end(), [](QChar c) {
        return c != QLatin1Char('"') && c.category() != QChar::Other_Control;
    });
    return clean ? text : cleanText(text, Cell);
}

}  // namespace velmora
