// SPDX-License-Identifier: GPL-3.0-or-later
#include "testfile/questionloop.h"

#include "support/printers.h"
#include "support/testfilebuilder.h"

#include <gtest/gtest.h>

namespace velmora {

namespace {

// The lists and the last record as the question loop leaves them, with the row count it returned.
struct Loaded {
    qsizetype rows = 0;
    StringList lists[RecordFieldCount];
    TestRecord last;
};

// Reads one text through the loop into new lists. By default the row limit is too large to be
// reached.
Loaded load(const QString& text, qsizetype rowLimit = std::numeric_limits<qsizetype>::max()) {
    Loaded out;
    RecordReader reader(text);
    // The loop expects the header to have been read already and looks at it too: an end word in
    // the header ends the test with no rows.
    out.last = reader.ReadRecord();
    // An ASSERT would not compile here, since it returns without a value and this function returns
    // one.
    EXPECT_TRUE(isTestHeader(out.last));
    out.rows = runQuestionLoop(
        reader, out.last, {&out.lists[0], &out.lists[1], &out.lists[2], &out.lists[3]}, rowLimit);
    return out;
}

QString testText(int questions, bool trailer = true) {
    TestFileBuilder file("T");
    file.numbered(questions);
    if (!trailer) file.noEnd();
    return QString::fromUtf8(file.bytes());
}

struct LoopCase {
    const char* name;
    QString text;
    qsizetype rows;  // row counter: questions are rows 0 .. rows - 2
};

class QuestionLoopTable : public ::testing::TestWithParam<LoopCase> {};

TEST_P(QuestionLoopTable, CountsQuestionsAndBlanksEndRow) {
    const LoopCase& c = GetParam();
    const Loaded l = load(c.text);
    EXPECT_EQ(l.rows, c.rows);
    if (l.rows > 0) {
        for (int i = 0; i < RecordFieldCount; ++i) {
            // The end record takes up a row of its own, which is then blanked, so a list is one
            // longer than the questions.
            EXPECT_EQ(l.lists[i].count(), l.rows);
            EXPECT_TRUE(l.lists[i].item(l.rows - 1).isEmpty());
        }
    } else {
        // A test that ends at its header writes no row, so there is none to blank.
        EXPECT_EQ(l.lists[0].count(), 0);
    }
}

// The end word ends the test in whichever field it stands. In the stationary field of record 2 it
// leaves question 1 in row 0 and a blank row 1, which gives 2, and record 3 is not taken. In the
// answer of record 1 it leaves only the blank row, which gives 1. A text that runs out counts as
// ended there, so six questions give 7 with or without a seventh cut short.
INSTANTIATE_TEST_SUITE_P(
    Files, QuestionLoopTable,
    ::testing::Values(
        LoopCase{"SixQuestions", testText(6), 7}, LoopCase{"HeaderAndTrailerOnly", testText(0), 1},
        LoopCase{"EotAsTestNameEndsAtHeader",
                 QStringLiteral("\"BOT\",\"EOT\",\"Q\",\"A\"\r\n\"1\",\"a\",\"b\",\"c\"\r\n"), 0},
        LoopCase{"EotInStationaryField",
                 QStringLiteral("\"BOT\",\"T\",\"Q\",\"A\"\r\n\"1\",\"a\",\"b\",\"c\"\r\n\"2\","
                                "\"EOT\",\"b\",\"c\"\r\n\"3\",\"a\",\"b\",\"c\"\r\n\"EOT\",,,\r\n"),
                 2},
        LoopCase{"EotInAnswerField",
                 QStringLiteral("\"BOT\",\"T\",\"Q\",\"A\"\r\n\"1\",\"a\",\"b\",\"EOT\"\r\n\"2\","
                                "\"a\",\"b\",\"c\"\r\n"),
                 1},
        LoopCase{"LowerCaseEotIsText",
                 QStringLiteral(
                     "\"BOT\",\"T\",\"Q\",\"A\"\r\n\"1\",\"eot\",\"Eot\",\"c\"\r\n\"EOT\",,,\r\n"),
                 2},
        LoopCase{"NoEndRecordKeepsQuestionsBeforeEnd", testText(6, false), 7},
        LoopCase{"RecordCutShortIsNoQuestion", testText(6, false) + QStringLiteral("\"7\",\"s\""),
                 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QuestionLoop, KeepsFieldsInOrder) {
    const Loaded l = load(testText(2));
    EXPECT_EQ(l.lists[0].item(1), QStringLiteral("2"));
    EXPECT_EQ(l.lists[1].item(1), QStringLiteral("s2"));
    EXPECT_EQ(l.lists[2].item(1), QStringLiteral("f2"));
    EXPECT_EQ(l.lists[3].item(1), QStringLiteral("a2"));
    // Only the row in the lists is blanked; the record itself still shows what ended the loop.
    EXPECT_EQ(l.last.fields[0], QStringLiteral("EOT"));
}

TEST(QuestionLoop, RowLimitPutsEveryLaterRecordInTheLastRow) {
    // With the loader's limit of 499, 600 records leave rows 0 .. 499, row 498 blanked.
    const Loaded l = load(testText(600), 499);
    // The counter stops at the limit. Question n stands in row n - 1 up to question 499 in row
    // 498; the later ones and the end record all go to row 499, each over the one before. Blanking
    // takes row 499 - 1 = 498, so question 499 is lost and the end record's text stays in row 499.
    EXPECT_EQ(l.rows, 499);
    EXPECT_EQ(l.lists[3].count(), 500);
    EXPECT_EQ(l.lists[3].item(497), QStringLiteral("a498"));
    EXPECT_TRUE(l.lists[3].item(498).isEmpty());
    EXPECT_EQ(l.lists[0].item(499), QStringLiteral("EOT"));
}

TEST(QuestionLoop, RowsOfAnEarlierLongerFileStay) {
    Loaded l;
    RecordReader first(testText(5));
    TestRecord last = first.ReadRecord();
    // Both readings write to these same lists, which are not cleared between them.
    const std::array<StringList*, RecordFieldCount> lists{&l.lists[0], &l.lists[1], &l.lists[2],
                                                          &l.lists[3]};
    runQuestionLoop(first, last, lists);
    // Changing the letter makes the answers b1 and b2, so a row tells which of the two files it
    // came from.
    RecordReader second(testText(2).replace(QLatin1Char('a'), QLatin1Char('b')));
    last = second.ReadRecord();
    EXPECT_EQ(runQuestionLoop(second, last, lists), 3);
    EXPECT_EQ(l.lists[3].item(1), QStringLiteral("b2"));
    EXPECT_TRUE(l.lists[3].item(2).isEmpty());
    // The second file wrote rows 0 and 1 and blanked row 2. Row 3 still has the first file's
    // fourth answer, so only the returned count tells which rows belong to the file just read.
    EXPECT_EQ(l.lists[3].item(3), QStringLiteral("a4"));
}

}  // namespace

}  // namespace velmora
