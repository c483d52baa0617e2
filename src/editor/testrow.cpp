// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/testrow.h"

#include "testfile/textcleaning.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace velmora {

namespace {

bool needsCleaning(char16_t c) {
    return c < 0x20 || c == u'"' || (c >= 0x7F && c <= 0x9F);
}

// Whether four units of a word are all printable ASCII other than the quote: the usual case,
// told of four at a time.
bool plainAscii(std::uint64_t word) {
    constexpr std::uint64_t Lows = 0x0001000100010001, Highs = 0x8000800080008000;
    const std::uint64_t quote = word ^ (Lows * '"');
    const bool high = ((word | (word + Lows * (0x8000 - 0x7F))) & Highs) != 0;  // 7F and above
    const bool low = ((word - Lows * 0x20) & ~word & Highs) != 0;               // below 20
    const bool quoted = ((quote - Lows) & ~quote & Highs) != 0;
    return !high && !low && !quoted;
}

}  // namespace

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
    return cellText(QString(text));
}

QString cellText(QString&& text) {
    // Most texts are printable ASCII; the rest are looked at a unit at a time.
    const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
    const char16_t* const end = units + text.size();
    for (; end - units >= 4; units += 4) {
        std::uint64_t word;
        std::memcpy(&word, units, 8);
        if (!plainAscii(word)) break;
    }
    static constexpr TextCleaning Cell{
        .replaced = "\"", .with = "'", .controls = ControlCharacters::AsSpace};
    // Most texts need nothing: they are kept as they are, shared, not copied. The control
    // characters are U+0000 to U+001F and U+007F to U+009F, told by their code units alone,
    // which is quicker than asking each character's category.
    const bool clean = std::none_of(units, end, needsCleaning);
    return clean ? std::move(text) : cleanText(text, Cell);
}

}  // namespace velmora
