// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/velmoraprobe.h"
#include "testfile/testrecord.h"
#include "velmorafixture.h"

#include <QDir>

namespace velmora {

namespace {

using Loading = VelmoraFixture;

// A number of questions in the file and the index, counted from 0, of the last one kept. The rule
// is the smaller of records and 498, less 1: 497 gives 496, while 498, 499 and 600 all give 497.
struct RowLimitCase {
    int records;
    qsizetype lastQuestion;
};

TEST_F(Loading, RowLimitKeepsAtMost498Questions) {
    for (const RowLimitCase& c :
         {RowLimitCase{6, 5}, RowLimitCase{497, 496}, RowLimitCase{498, 497},
          RowLimitCase{499, 497}, RowLimitCase{600, 497}}) {
        // The window is reset before each file, because the loader ignores a pick while a test is
        // loaded.
        w->Form_Load();
        pick(numberedTestFile(c.records));
        EXPECT_FALSE(end.ended) << c.records;
        EXPECT_EQ(VelmoraProbe::state(*w).LastQuestion, c.lastQuestion) << c.records;
        EXPECT_EQ(w->TotalNumber.caption(), QString::number(c.lastQuestion + 1));
        // The answer at the last index shows that the first questions were kept and not some
        // others: for 600 records, item 497 is a498. The item after it must be empty, so nothing
        // beyond the limit was stored.
        EXPECT_EQ(VelmoraProbe::state(*w).Data4.item(c.lastQuestion),
                  QStringLiteral("a%1").arg(c.lastQuestion + 1));
        EXPECT_TRUE(VelmoraProbe::state(*w).Data4.item(c.lastQuestion + 1).isEmpty());
    }
}

TEST_F(Loading, FewerThanSixQuestionsEndsTheProgramWithNothingWritten) {
    // Five is one below the least number of questions a test may have; six, the next size up,
    // loads in the row limit test.
    pick(numberedTestFile(5));
    EXPECT_TRUE(end.ended);
    EXPECT_FALSE(VelmoraProbe::state(*w).TestLoaded.isSet());
    EXPECT_TRUE(QDir(tree.real("c:\\Test\\Results")).isEmpty());
}

TEST_F(Loading, FilesThatAreNoTestEndTheProgram) {
    // In turn: an empty file, a first field of lower-case bot, a test whose title is the end mark
    // EOT, and a test with no questions.
    const QByteArray cases[] = {"", TestFileBuilder("T").firstField("bot"),
                                TestFileBuilder("EOT").numbered(6), TestFileBuilder("T")};
    for (const QByteArray& bytes : cases) {
        // The flag stays set once a file has ended the program, so without this a later file could
        // pass on the result of the one before.
        end.ended = false;
        w->Form_Load();
        pick(bytes);
        EXPECT_TRUE(end.ended) << bytes.left(40).toStdString();
    }
}

TEST_F(Loading, EotInAnyFieldOfAQuestionEndsTheTestThere) {
    for (int field = 0; field < RecordFieldCount; ++field) {
        // Nine questions leave seven before the damaged one, which is still enough for a test;
        // with too few the program would end and the check would say nothing about EOT.
        QByteArray bytes = numberedTestFile(9);
        QList<QByteArray> lines = bytes.split('\n');
        QList<QByteArray> fields = lines[8].split(',');  // question 8
        fields[field] = "\"EOT\"";
        lines[8] = fields.join(',');
        end.ended = false;
        w->Form_Load();
        pick(lines.join('\n'));
        EXPECT_FALSE(end.ended) << field;
        // The whole question with EOT in it is dropped, whichever field holds the mark. Questions
        // 1 to 7 remain, so the last index is 6.
        EXPECT_EQ(VelmoraProbe::state(*w).LastQuestion, 6) << field;
    }
}

TEST_F(Loading, NumbersInTheFileAreReplacedByFileOrder) {
    QByteArray bytes = numberedTestFile(6);
    // The file now numbers its questions 1, 77, 1, x, 5, 6: a jump, a repeat and something that is
    // no number. The loaded numbers must still be 1 to 6.
    bytes.replace("\"2\",", "\"77\",").replace("\"3\",", "\"1\",").replace("\"4\",", "\"x\",");
    pick(bytes);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(VelmoraProbe::state(*w).Data1.item(i), QString::number(i + 1));
}

TEST_F(Loading, FileWithoutEndRecordUsesTheQuestionsBeforeItsEnd) {
    pick(TestFileBuilder("T").numbered(7).noEnd());
    EXPECT_FALSE(end.ended);
    EXPECT_EQ(VelmoraProbe::state(*w).LastQuestion, 6);
}

TEST_F(Loading, TestWithTooFewDifferentAnswersIsRefusedWithoutLooping) {
    // There are six questions but just three different answers, while a question needs four
    // different choices.
    pick(testFile("T", {{"s", "1", "Yes"},
                        {"s", "2", "No"},
                        {"s", "3", "Maybe"},
                        {"s", "4", "Yes"},
                        {"s", "5", "No"},
                        {"s", "6", "Maybe"}}));
    EXPECT_TRUE(end.ended);
    // No draw at all means the answers were counted before drawing began; drawing until a fourth
    // answer turned up would not end.
    EXPECT_EQ(rng.draws, 0);
}

TEST_F(Loading, LoadedTestShowsTheQuestionArea) {
    // The name and the order are given before the file, so loading completes what a start needs
    // and StartNext must be enabled afterwards.
    typeName("Jane");
    w->Option5.setValue(true);
    pick(numberedTestFile(6, "Capitals"));
    EXPECT_TRUE(VelmoraProbe::state(*w).TestLoaded.isSet());
    EXPECT_EQ(w->Label5.caption(), QStringLiteral("Capitals"));
    EXPECT_TRUE(w->Label5.visible());
    EXPECT_TRUE(w->Text4.visible());
    EXPECT_FALSE(w->Label20.visible());
    EXPECT_FALSE(w->Label6.visible());
    EXPECT_TRUE(w->Frame1.enabled());
    EXPECT_TRUE(w->QuestionFluidBigger.visible());
    // The size buttons appear with the loaded test but work only once it is started.
    EXPECT_FALSE(w->QuestionFluidBigger.enabled());
    EXPECT_EQ(w->QuestionNumber.caption(), QStringLiteral("1"));
    EXPECT_EQ(w->TotalNumber.caption(), QStringLiteral("6"));
    EXPECT_TRUE(w->StartNext.enabled());
    EXPECT_EQ(rng.seeds, 1);
    // The results folder stands beside the folder of the test: a file in c:\Test\Tests has its
    // results in c:\Test\Results.
    EXPECT_EQ(VelmoraProbe::state(*w).ResultsFolder, QStringLiteral("c:\\Test\\Results\\"));
    EXPECT_EQ(VelmoraProbe::state(*w).TestPath, QStringLiteral("c:\\Test\\Tests\\t.csv"));
}

TEST_F(Loading, LoaderDoesNothingWhileATestIsLoaded) {
    pick(numberedTestFile(6, "First"));
    const long draws = rng.draws;
    tree.put("c:\\Test\\Tests\\other.csv", numberedTestFile(8, "Second"));
    // The file list has to be read again, or it would not offer the file just put there.
    VelmoraProbe::loadTestFile(*w).get().File1.refresh();
    // This must succeed for the checks below to mean something: without a click, the first test
    // would stay loaded anyway.
    ASSERT_TRUE(VelmoraProbe::loadTestFile(*w).get().File1.clickName("other.csv"));
    EXPECT_EQ(w->Label5.caption(), QStringLiteral("First"));
    EXPECT_EQ(VelmoraProbe::state(*w).LastQuestion, 5);
    // An unchanged number of draws shows that the loaded test was not shuffled again either.
    EXPECT_EQ(rng.draws, draws);
}

TEST_F(Loading, TestAtADriveRootHasItsResultsUnderThatRoot) {
    pick(numberedTestFile(6), "c:\\");
    EXPECT_EQ(VelmoraProbe::state(*w).TestPath, QStringLiteral("c:\\\\t.csv"));
    EXPECT_EQ(VelmoraProbe::state(*w).ResultsFolder, QStringLiteral("c:\\Results\\"));
    EXPECT_TRUE(VelmoraProbe::state(*w).TestLoaded.isSet());
}

TEST_F(Loading, OverManyLoadsEveryQuestionIsAtEveryPositionAndEveryAnswerInEverySlot) {
    // 6 questions, 1200 loads: each cell expects 200. A bound of 100..300 is more than seven
    // standard deviations wide, so it fails only when the draws are biased.
    int atPosition[6][6] = {};
    int rightInList[ChoiceCount] = {};
    for (int load = 0; load < 1200; ++load) {
        w->Form_Load();
        pick(numberedTestFile(6));
        // Rows are question numbers less 1 and columns are places in the asking order: a 3 found
        // at place 0 adds 1 to atPosition[2][0].
        for (int k = 0; k < 6; ++k)
            ++atPosition[VelmoraProbe::state(*w).random.item(k).toInt() - 1][k];
        const TestState& s = VelmoraProbe::state(*w);
        const StringList* lists[] = {&s.SelectionPosition1, &s.SelectionPosition2,
                                     &s.SelectionPosition3, &s.SelectionPosition4};
        for (int q = 0; q < 6; ++q) {
            // Adds 1 to the list that offers the right answer of question q, so each question of
            // each load is counted once, its four choices being different.
            for (int n = 0; n < ChoiceCount; ++n)
                rightInList[n] += lists[n]->item(q) == s.Data4.item(q);
        }
    }
    for (auto& row : atPosition) {
        for (int count : row) {
            EXPECT_GT(count, 100);
            EXPECT_LT(count, 300);
        }
    }
    for (int count : rightInList) {  // 7200 questions, 1800 expected in each list
        // The standard deviation is the root of 7200 * 1/4 * 3/4, about 37, so 300 either way is
        // about eight of them.
        EXPECT_GT(count, 1500);
        EXPECT_LT(count, 2100);
    }
}

// A Yes/No test whose questions keep their own wrong answers after the end record, the block
// cut short when `cut`.
QByteArray yesNoWithOwnWrongAnswers(bool cut) {
    TestFileBuilder file("T");
    // Odd questions have the answer Yes and even ones No, so the test has two different answers,
    // too few for four choices without the block that follows.
    for (int i = 1; i <= 6; ++i)
        file.question("s", "f" + QByteArray::number(i), i % 2 ? "Yes" : "No");
    file.end().raw("\"BOW\",\"Wrong answer 1\",\"Wrong answer 2\",\"Wrong answer 3\"\r\n");
    for (int i = 1; i <= 6; ++i) {
        // Question 6 has one: the other two are drawn from the test's answers.
        file.raw("\"" + QByteArray::number(i) + "\",\"Maybe\"," +
                 (i == 6 ? "\"\",\"\"" : "\"Never\",\"Often\"") + "\r\n");
    }
    if (!cut) file.raw("\"EOW\",,,\r\n");
    return file.bytes();
}

TEST_F(Loading, QuestionsAreOfferedTheirOwnWrongAnswers) {
    // Question 6 has "Maybe" and needs two drawn: "Yes" is the only other answer, so a
    // ScriptedRandom would draw for ever; the test then has too few answers, and ends.
    pick(yesNoWithOwnWrongAnswers(false));
    EXPECT_TRUE(end.ended);
    // The first file ended the program, so the window and the flag are both reset before the
    // second try.
    w->Form_Load();
    end.ended = false;
    // With a third answer among the questions question 6 can be offered its choices.
    QByteArray third = yesNoWithOwnWrongAnswers(false);
    // The answers are now Yes, No and Perhaps. Question 6 has its own Perhaps and Maybe, and the
    // two draws can be filled with Yes and No.
    third.replace("\"f6\",\"No\"", "\"f6\",\"Perhaps\"");
    pick(third);
    ASSERT_FALSE(end.ended);
    const TestState& s = VelmoraProbe::state(*w);
    ASSERT_TRUE(s.TestLoaded.isSet());
    for (int q = 0; q < 6; ++q) {
        QStringList offered;
        for (const StringList* l : {&s.SelectionPosition1, &s.SelectionPosition2,
                                    &s.SelectionPosition3, &s.SelectionPosition4}) {
            offered << l->item(q);
        }
        // The place of each choice is drawn, so both lists are sorted and just their contents are
        // compared.
        offered.sort();
        const QStringList expected = q == 5
                                         ? QStringList{"Maybe", "No", "Perhaps", "Yes"}
                                         : QStringList{"Maybe", "Never", "Often", s.Data4.item(q)};
        QStringList sorted = expected;
        sorted.sort();
        EXPECT_EQ(offered, sorted) << "question " << q + 1;
    }
}

TEST_F(Loading, ACutBlockOfWrongAnswersLoadsAsATestWithout) {
    // Without its own wrong answers a Yes/No test has too few answers: the program ends.
    pick(yesNoWithOwnWrongAnswers(true));
    EXPECT_TRUE(end.ended);
    // The rows for the six questions are complete and only the closing EOW is absent, yet none of
    // the block is kept.
    EXPECT_EQ(VelmoraProbe::state(*w).WrongAnswer1.count(), 0);
}

}  // namespace

}  // namespace velmora
