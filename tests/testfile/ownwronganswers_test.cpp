// SPDX-License-Identifier: GPL-3.0-or-later
#include "testfile/ownwronganswers.h"

#include "support/printers.h"
#include "support/testfilebuilder.h"
#include "testfile/questionloop.h"
#include "testfile/testwriter.h"

#include <gtest/gtest.h>

namespace velmora {

namespace {

// A test of six questions with answers a1 .. a6, then `after` as it is.
QByteArray sixQuestions(const QByteArray& after) {
    TestFileBuilder file("T");
    file.numbered(6).end().raw(after);
    return file.bytes();
}

// What one reading past the end record gives: the block, and the record that was read in looking
// for one.
struct Read {
    WrongAnswerBlock block;
    TestRecord following;
};

// Reads a whole test up to its end record and then what follows it. The question loop has to run
// first, since the block is looked for from where the loop leaves the reader.
Read readAfterEnd(const QByteArray& bytes, qsizetype knownAnswers = 6) {
    RecordReader reader(QString::fromUtf8(bytes));
    TestRecord last = reader.ReadRecord();
    StringList lists[RecordFieldCount];
    // The count takes in the row of the end record, so six questions give 7.
    const qsizetype rows =
        runQuestionLoop(reader, last, {&lists[0], &lists[1], &lists[2], &lists[3]});
    WrongAnswerContext context;
    context.questionCount = rows - 1;
    // Takes a question's index from 0, so index 2 gives a3. It refers to the local lists and may
    // be called only while this function runs.
    context.answerOf = [&lists](qsizetype i) { return lists[3].item(i); };
    context.knownAnswers = knownAnswers;
    Read out;
    out.block = readWrongAnswersAfterEnd(reader, context, &out.following);
    return out;
}

// Written out in full here, because the writer's test compares its bytes with these as well as the
// reader's tests reading them.
const QByteArray Header = "\"BOW\",\"Wrong answer 1\",\"Wrong answer 2\",\"Wrong answer 3\"\r\n";
const QByteArray End = "\"EOW\",,,\r\n";

TEST(OwnWrongAnswerBlock, AWellFormedBlockGivesEachQuestionItsWrongAnswers) {
    const Read r = readAfterEnd(
        sixQuestions(Header + "\"2\",\"x\",\"y\",\"z\"\r\n" + "\"5\",\"a1\",\"\",\"\"\r\n" + End));
    ASSERT_TRUE(r.block.usable());
    EXPECT_EQ(r.block.headerLine, 9);
    EXPECT_EQ(r.block.endLine, 12);
    ASSERT_EQ(r.block.entries.size(), 2u);
    EXPECT_EQ(r.block.entries[0].question, 1);
    EXPECT_EQ(r.block.entries[0].wrong, (OwnWrongAnswers{"x", "y", "z"}));
    // Another question's answer is a fair wrong answer.
    EXPECT_EQ(r.block.entries[1].question, 4);
    EXPECT_EQ(r.block.entries[1].wrong, (OwnWrongAnswers{"a1", "", ""}));
}

TEST(OwnWrongAnswerBlock, TextAfterTheEndRecordThatIsNoBlockIsLeftAsItWas) {
    // Nothing at all, the header of another test, and the block's word in small letters: the word
    // is compared with its case.
    for (const QByteArray& after : {QByteArray(), QByteArray("\"BOT\",\"x\",\"y\",\"z\"\r\n"),
                                    QByteArray("\"bow\",\"x\",\"y\",\"z\"\r\n")}) {
        const Read r = readAfterEnd(sixQuestions(after));
        EXPECT_FALSE(r.block.present) << after.constData();
        // Looking for a block uses up a record. When that record opens no block it comes back in
        // `following`, so a caller can still go on with it.
        EXPECT_EQ(r.following.fields[1], after.isEmpty() ? QString() : QStringLiteral("x"));
    }
}

// One flaw put into a block that is otherwise good, and the first problem that must be told of it.
struct FlawCase {
    const char* name;
    QByteArray records;  // between the header and the end
    bool ended;
    WrongAnswerFlaw flaw;
    // Line of the file, counted from 1.
    qsizetype line;
    // The number as the file gives it, from 1, unlike the index in an entry; 0 where the problem
    // is tied to no question.
    qsizetype question;
    // The records after it go out of step with the lines, with flaws of their own.
    bool followedByMore = false;
};

class BlockFlaws : public testing::TestWithParam<FlawCase> {};

TEST_P(BlockFlaws, EachFlawLeavesTheWholeBlockOut) {
    const FlawCase& c = GetParam();
    const QByteArray good = "\"1\",\"x\",\"y\",\"z\"\r\n";
    const Read r = readAfterEnd(sixQuestions(Header + good + c.records + (c.ended ? End : "")));
    EXPECT_TRUE(r.block.present);
    // The good record does not save the block: one problem is enough to make all of it unusable.
    EXPECT_FALSE(r.block.usable());
    if (c.followedByMore) {
        ASSERT_GT(r.block.problemCount, 1);
    } else {
        ASSERT_EQ(r.block.problemCount, 1);
    }
    // Problems are kept in the order they are met, so the flaw under test is the first even where
    // others follow from it.
    EXPECT_EQ(r.block.problems[0].flaw, c.flaw);
    EXPECT_EQ(r.block.problems[0].line, c.line);
    EXPECT_EQ(r.block.problems[0].question, c.question);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, BlockFlaws,
    testing::Values(FlawCase{"NumberPastTheQuestions", "\"7\",\"x\",\"\",\"\"\r\n", true,
                             WrongAnswerFlaw::NotAQuestion, 11, 0},
                    FlawCase{"NumberWithALeadingZero", "\"02\",\"x\",\"\",\"\"\r\n", true,
                             WrongAnswerFlaw::NotAQuestion, 11, 0},
                    FlawCase{"NumberZero", "\"0\",\"x\",\"\",\"\"\r\n", true,
                             WrongAnswerFlaw::NotAQuestion, 11, 0},
                    FlawCase{"SecondRecordOfAQuestion", "\"1\",\"p\",\"\",\"\"\r\n", true,
                             WrongAnswerFlaw::DuplicateRecord, 11, 1},
                    FlawCase{"NoWrongAnswerAtAll", "\"2\",\"\",\"\",\"\"\r\n", true,
                             WrongAnswerFlaw::EmptyWrongAnswer, 11, 2},
                    FlawCase{"AGapBeforeAGivenOne", "\"2\",\"x\",\"\",\"z\"\r\n", true,
                             WrongAnswerFlaw::EmptyWrongAnswer, 11, 2},
                    FlawCase{"TheRightAnswer", "\"3\",\"x\",\"a3\",\"\"\r\n", true,
                             WrongAnswerFlaw::SameAsAnswer, 11, 3},
                    FlawCase{"GivenTwice", "\"3\",\"x\",\"y\",\"x\"\r\n", true,
                             WrongAnswerFlaw::SameAsOther, 11, 3},
                    FlawCase{"ALineOfThreeFields", "\"3\",\"x\",\"y\"\r\n\"4\",\"p\",\"\",\"\"\r\n",
                             true, WrongAnswerFlaw::OffItsLine, 11, 0, true},
                    FlawCase{"CutBeforeItsEnd", "\"3\",\"x\",\"\",\"\"\r\n", false,
                             WrongAnswerFlaw::BlockCut, 12, 0},
                    FlawCase{"CutInsideARecord", "\"3\",\"x\"", false, WrongAnswerFlaw::BlockCut,
                             11, 0}),
    [](const testing::TestParamInfo<FlawCase>& info) { return std::string(info.param.name); });

TEST(OwnWrongAnswerBlock, AHeaderCutShortIsACutBlock) {
    // The text stops inside the second field. The first field is enough to know a block by, so
    // this counts as a block that was cut and not as unrelated text.
    const Read r = readAfterEnd(sixQuestions("\"BOW\",\"Wrong"));
    EXPECT_TRUE(r.block.present);
    ASSERT_EQ(r.block.problemCount, 1);
    EXPECT_EQ(r.block.problems[0].flaw, WrongAnswerFlaw::BlockCut);
}

TEST(OwnWrongAnswerBlock, OnlyTheKnownAnswersAreComparedAndOnlyTheFirstProblemsKept) {
    // A reader that keeps two questions cannot tell question 3's answer.
    EXPECT_TRUE(
        readAfterEnd(sixQuestions(Header + "\"3\",\"a3\",\"\",\"\"\r\n" + End), 2).block.usable());
    QByteArray many = Header;
    // Question 9 is past the six there are, so each of the 40 records is a problem.
    for (int i = 0; i < 40; ++i) many += "\"9\",\"x\",\"\",\"\"\r\n";
    const Read r = readAfterEnd(sixQuestions(many + End));
    // The count goes on after the list of problems is full, so the number of problems must be
    // taken from the count and not from the list's size.
    EXPECT_EQ(r.block.problemCount, 40);
    EXPECT_EQ(qsizetype(r.block.problems.size()), KeptWrongAnswerProblems);
}

TEST(OwnWrongAnswerBlock, TheWriterPutsTheBlockAfterTheEndRecordOnlyWhenThereIsOne) {
    std::vector<Question> questions;
    for (int i = 1; i <= 6; ++i) {
        questions.push_back({QString::number(i), QStringLiteral("s"), QStringLiteral("f%1").arg(i),
                             QStringLiteral("a%1").arg(i)});
    }
    // No question has wrong answers of its own yet, so the file ends with its end record.
    const QByteArray plain = testFileBytes(QStringLiteral("T"), questions);
    EXPECT_TRUE(plain.endsWith("\"EOT\",,,\r\n"));
    // The empty third text is written as an empty quoted field, which is allowed because no given
    // one comes after it.
    questions[1].wrong = {QStringLiteral("say \"x\""), QStringLiteral("y"), QString()};
    questions[4].wrong = {QStringLiteral("p, q"), QString(), QString()};
    const QByteArray withBlock = testFileBytes(QStringLiteral("T"), questions);
    // The bytes before the block are the same as without it. Only the questions at index 1 and 4
    // get a record, numbered 2 and 5.
    EXPECT_EQ(withBlock, plain + Header + "\"2\",\"say 'x'\",\"y\",\"\"\r\n" +
                             "\"5\",\"p, q\",\"\",\"\"\r\n" + End);
    const Read r = readAfterEnd(withBlock);
    ASSERT_TRUE(r.block.usable());
    ASSERT_EQ(r.block.entries.size(), 2u);
    // The double quotes went out as apostrophes, so what is read back differs here from what was
    // given.
    EXPECT_EQ(r.block.entries[0].wrong, (OwnWrongAnswers{"say 'x'", "y", ""}));
    EXPECT_EQ(r.block.entries[1].wrong, questions[4].wrong);
    // Numbered from where a list of questions starts in a test joined from several.
    EXPECT_TRUE(
        wrongAnswerBlockLines({{0, questions[1].wrong}}, 11).contains("\"11\",\"say 'x'\""));
    // An entry with no wrong answer gives no record, and with no record there is no header or end
    // either.
    EXPECT_TRUE(wrongAnswerBlockLines({{0, OwnWrongAnswers{}}}).isEmpty());
}

}  // namespace

}  // namespace velmora
