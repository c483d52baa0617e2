// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/tsv.h"

#include <gtest/gtest.h>

namespace velmora {

namespace {

// Checks the conversion between tab-separated text and blocks of cells in both directions: fixed
// texts are parsed and compared with expected blocks, and blocks are written out and parsed back.
// Expected blocks come from nested UTF-8 literals, so lines may differ in length.
CellBlock blockOf(std::initializer_list<std::initializer_list<const char*>> lines) {
    CellBlock block;
    for (const auto& line : lines) {
        std::vector<QString> cells;
        for (const char* c : line) cells.push_back(QString::fromUtf8(c));
        block.push_back(cells);
    }
    return block;
}

}  // namespace

TEST(Tsv, ReadsWhatSpreadsheetsCopy) {
    struct Case {
        const char* what;
        const char* text;
        CellBlock cells;
    };
    // A line end closes a line rather than opening another: "a\n\nb\n" gives three lines, not
    // four, and an empty text gives no line at all.
    const Case cases[] = {
        {"two lines, LF", "a\tb\tc\nd\te\tf\n", blockOf({{"a", "b", "c"}, {"d", "e", "f"}})},
        {"CR LF and no last line end", "a\tb\r\nc\td", blockOf({{"a", "b"}, {"c", "d"}})},
        {"empty cells kept", "\tb\t\n", blockOf({{"", "b", ""}})},
        {"an empty line inside", "a\n\nb\n", blockOf({{"a"}, {""}, {"b"}})},
        {"a quoted cell with a tab, a line break and quotes", "\"x\ty\nz \"\"q\"\"\"\tw\n",
         blockOf({{"x\ty\nz \"q\"", "w"}})},
        {"a quote inside an unquoted cell", "5\" disk\tb\n", blockOf({{"5\" disk", "b"}})},
        {"nothing", "", CellBlock{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(tsvToCells(QString::fromUtf8(c.text)), c.cells);
    }
}

TEST(Tsv, WhatIsWrittenReadsBackTheSame) {
    const CellBlock cases[] = {
        blockOf({{"The Capital of :", "Alabama", "Montgomery"}, {"", "", ""}}),
        blockOf({{"tab\there", "line\nbreak", "\"quoted\""}}),
    };
    for (const CellBlock& block : cases) EXPECT_EQ(tsvToCells(cellsToTsv(block)), block);
    // A round trip passes even if writer and reader share a mistake, so the exact text is pinned
    // too: unquoted plain cells and a line end after the last line.
    EXPECT_EQ(cellsToTsv(blockOf({{"a", "b"}, {"c", "d"}})), QStringLiteral("a\tb\nc\td\n"));
}

}  // namespace velmora
