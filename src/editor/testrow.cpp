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
    // Most texts need nothing: they are kept as they are, shared, not copied. The control
    // characters are U+0000 to U+001F and U+007F to U+009F, told by their code units alone,
    // which is quicker than asking each character's category.
    const bool clean = std::none_of(text.utf16(), text.utf16() + text.size(), [](char16_t c) {
        return c < 0x20 || c == u'"' || (c >= 0x7F && c <= 0x9F);
    });
    return clean ? text : cleanText(text, Cell);
}

}  // namespace velmora
