// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/checkreport.h"
#include "check/checktestfile.h"
#include "check/findingmessage.h"
#include "check/fixtures.h"
#include "check/questionfindings.h"
#include "check/showntext.h"
#include "check/writers.h"
#include "support/printers.h"
#include "support/temptree.h"

#include <gtest/gtest.h>

#include <utility>

namespace velmora {

namespace {

using Found = std::vector<std::pair<int, qsizetype>>;  // kind, line

// Leaves the findings in their order, so comparing the result with an expected list checks order
// as well as content. The encoding note is dropped because every table result carries one and the
// tables do not list it. The kind becomes an int to match the pairs in Found.
Found withoutEncoding(const std::vector<Finding>& findings) {
    Found out;
    for (const Finding& f : findings) {
        if (f.kind != FindingKind::Encoding) out.emplace_back(int(f.kind), f.line);
    }
    return out;
}

// Gives the first finding of that kind, or null when there is none. The pointer leads into the
// findings of r, so the result must outlive it: callers keep the CheckResult in a named variable
// and do not pass a temporary.
const Finding* findingOf(const CheckResult& r, FindingKind kind) {
    for (const Finding& f : r.findings) {
        if (f.kind == kind) return &f;
    }
    return nullptr;
}

class FixtureTable : public ::testing::TestWithParam<CheckFixture> {};

TEST_P(FixtureTable, GivesVerdictCountAndFindingLines) {
    const CheckFixture& c = GetParam();
    const CheckResult r = checkTestBytes(c.bytes);
    EXPECT_EQ(r.verdict, c.verdict);
    EXPECT_EQ(r.canBeTaken(), c.canBeTaken);
    EXPECT_EQ(r.questionsUsed, c.questionsUsed);
    // The expected list is built in the same form as withoutEncoding gives, so a missing,
    // additional or reordered finding fails the one comparison below.
    Found expected;
    for (const ExpectedFinding& e : c.findings) expected.emplace_back(int(e.kind), e.line);
    EXPECT_EQ(withoutEncoding(r.findings), expected);
    // This must stop the test, since front() on an empty vector is undefined behaviour.
    ASSERT_FALSE(r.findings.empty());
    EXPECT_EQ(r.findings.front().kind, FindingKind::Encoding);
    EXPECT_EQ(r.findings.front().line, 1);
    for (const Finding& f : r.findings) EXPECT_EQ(f.severity, severityOf(f.kind));
}

// The fixture's name becomes part of the test's name, so it has to be unique and made of
// characters GoogleTest accepts there: letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, FixtureTable, ::testing::ValuesIn(checkFixtures()),
                         [](const auto& info) { return std::string(info.param.name); });

// Looks a fixture up by name, for tests that look closer than the table does. An unknown name
// records a failure and gives a default result, because the ASSERT macros cannot be used in a
// function that returns a value.
CheckResult checkFixture(const char* name) {
    for (const CheckFixture& c : checkFixtures()) {
        // One side is made a std::string so that the characters are compared and not two pointers.
        if (std::string(c.name) == name) return checkTestBytes(c.bytes);
    }
    ADD_FAILURE() << "no fixture " << name;
    return {};
}

TEST(CheckFindings, NameWhatTheyConcern) {
    const CheckResult answers = checkFixture("TooFewAnswers");
    const Finding* lacking = findingOf(answers, FindingKind::TooFewAnswers);
    ASSERT_TRUE(lacking);
    EXPECT_EQ(lacking->questions, (std::vector<qsizetype>{1, 2, 3}));
    EXPECT_TRUE(findingMessage(*lacking).contains(QStringLiteral("questions 1 to 3")))
        << findingMessage(*lacking).toStdString();

    const CheckResult fluid = checkFixture("SharedFluidPart");
    const Finding* shared = findingOf(fluid, FindingKind::SharedFluidPart);
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->questions, (std::vector<qsizetype>{2, 5}));
    EXPECT_TRUE(findingMessage(*shared).contains(QStringLiteral("\"Anchorage\"")))
        << findingMessage(*shared).toStdString();

    const CheckResult answer = checkFixture("SharedAnswer");
    ASSERT_TRUE(findingOf(answer, FindingKind::SharedAnswer));
    EXPECT_EQ(findingOf(answer, FindingKind::SharedAnswer)->questions,
              (std::vector<qsizetype>{3, 6}));

    const CheckResult bot = checkFixture("LowerCaseBot");
    EXPECT_FALSE(bot.isTest);
    EXPECT_TRUE(
        findingMessage(*findingOf(bot, FindingKind::NotATest)).contains(QStringLiteral("\"bot\"")));

    const CheckResult eot = checkFixture("EotInFluidPart");
    EXPECT_TRUE(findingMessage(*findingOf(eot, FindingKind::EndFieldInRecord))
                    .contains(QStringLiteral("field 3")));
    EXPECT_EQ(eot.questionRecords, 6);

    const CheckResult many = checkFixture("SixHundred");
    EXPECT_EQ(many.questionRecords, 600);
    EXPECT_TRUE(findingMessage(*findingOf(many, FindingKind::QuestionsDropped))
                    .contains(QStringLiteral("the 102 questions from here on (499 to 600)")));
}

TEST(CheckFindings, SharedFluidPartWithOneAnswerIsNoWarning) {
    // Recording the later question's answer changes nothing when the answers are the same;
    // the shared answer is still reported.
    const CheckResult r = checkTestBytes(quiz().numbered(5).question("s6", "f1", "a1"));
    // Question 6 repeats both the fluid part and the answer of question 1, so only the finding
    // about the answer may appear.
    EXPECT_FALSE(findingOf(r, FindingKind::SharedFluidPart));
    EXPECT_TRUE(findingOf(r, FindingKind::SharedAnswer));
}

TEST(CheckFindings, EveryQuestionSharingAFluidPartIsNamed) {
    const CheckResult r = checkTestBytes(quiz()
                                             .question("s", "x", "a1")
                                             .numbered(3)
                                             .question("s", "x", "a4")
                                             .numbered(6)
                                             .question("s", "x", "a7"));
    const Finding* f = findingOf(r, FindingKind::SharedFluidPart);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->line, 8);
    EXPECT_EQ(f->questions, (std::vector<qsizetype>{1, 4, 7}));
    EXPECT_TRUE(findingMessage(*f).contains(QStringLiteral("question 7, \"a7\"")))
        << findingMessage(*f).toStdString();
}

struct EncodingCase {
    QByteArray bytes;
    TextEncoding encoding;
    const char* name;
};

TEST(CheckFindings, ReportTheEncodingAndReadTheTextInIt) {
    const EncodingCase cases[] = {
        {quiz("Caf\xC3\xA9").numbered(6), TextEncoding::Utf8, "Caf\u00E9"},
        {"\xEF\xBB\xBF" + quiz("Caf\xC3\xA9").numbered(6).bytes(), TextEncoding::Utf8WithBom,
         "Caf\u00E9"},
        {quiz("Caf\xE9").numbered(6), TextEncoding::Windows1252, "Caf\u00E9"},
    };
    for (const EncodingCase& c : cases) {
        const CheckResult r = checkTestBytes(c.bytes);
        EXPECT_EQ(r.encoding, c.encoding);
        EXPECT_EQ(r.testName, QString::fromUtf8(c.name));
        EXPECT_TRUE(findingMessage(r.findings.front()).contains(encodingName(c.encoding)))
            << findingMessage(r.findings.front()).toStdString();
        EXPECT_EQ(r.verdict, Verdict::Ok);
    }
}

TEST(CheckFile, ReadsAFileAndRefusesWhatCannotBeRead) {
    TempTree tree;
    tree.put("c:\\quiz.csv", checkFixtures().front().bytes);
    const CheckResult ok = checkTestFile(tree.real("c:\\quiz.csv"));
    EXPECT_TRUE(ok.readable);
    EXPECT_TRUE(ok.canBeTaken());
    EXPECT_EQ(ok.testName, QStringLiteral("Quiz"));

    // Two paths that give no file to read: one that does not exist, and the folder of the tree
    // itself. Both must come back as a result with an error text, not as a verdict on an empty
    // test.
    for (const QString& path : {tree.real("c:\\missing.csv"), tree.root()}) {
        const CheckResult r = checkTestFile(path);
        EXPECT_FALSE(r.readable) << path.toStdString();
        EXPECT_FALSE(r.readError.isEmpty());
        EXPECT_FALSE(r.canBeTaken());
    }
}

TEST(CheckReport, WritesTheVerdictLineAndOneLinePerFinding) {
    const CheckResult r = checkTestBytes(quiz("Capitals").numbered(4).question("s5", "f5", "a4"));
    EXPECT_EQ(formatReport(QStringLiteral("capitals.csv"), r).toStdString(),
              "capitals.csv: cannot be taken (test \"Capitals\", 5 question records, 5 used)\n"
              "capitals.csv:1: note: the text is read as UTF-8\n"
              "capitals.csv:6: warning: questions 4 and 5 have the same answer \"a4\": neither "
              "is offered it as a wrong choice\n"
              "capitals.csv:7: note: the questions end at the end record\n"
              "capitals.csv:7: error: the test has 5 questions, fewer than 6: the program ends "
              "when the test is loaded\n");
    // Only the first line is compared. Without a test there is no name and no count to give, so
    // the parenthesis says just that.
    EXPECT_EQ(formatReport(QStringLiteral("x.csv"), checkFixture("NoHeader")).section('\n', 0, 0),
              QStringLiteral("x.csv: cannot be taken (no test)"));
}

TEST(CheckReport, ShowsTextsWithoutControlCharactersAndCutShort) {
    EXPECT_EQ(shownText(QStringLiteral("two\r\nlines\tx\x01")).toStdString(),
              "\"two\\r\\nlines\\tx\\x01\"");
    // The limit is 60 characters: 61 are cut to 60 and followed by dots, while exactly 60, below,
    // stay whole without them.
    EXPECT_EQ(shownText(QString(61, QLatin1Char('a'))),
              '"' + QString(60, QLatin1Char('a')) + "...\"");
    EXPECT_EQ(shownText(QString(60, QLatin1Char('a'))), '"' + QString(60, QLatin1Char('a')) + '"');

    // A file that is no text at all still gives a report of plain lines.
    QByteArray junk;
    // 37 is odd and so has no factor in common with 256: every run of 256 steps gives each byte
    // value once. The 2000 bytes thus hold all control characters, quotes, commas and line ends.
    for (int i = 0; i < 2000; ++i) junk += char((i * 37) % 256);
    // The junk is tried as a whole file and as the name of a test, since the name too is written
    // into the report.
    for (const QByteArray& bytes : {junk, quiz(junk).numbered(6).noEnd().bytes()}) {
        const QString report = formatReport(QStringLiteral("junk"), checkTestBytes(bytes));
        // A line end is itself in the control category, so it is let through by name; it is what
        // separates the report's lines.
        for (const QChar c : report) {
            EXPECT_TRUE(c == QLatin1Char('\n') || c.category() != QChar::Other_Control)
                << "control character " << int(c.unicode());
        }
    }
}

// Three or more numbers in a row are joined with "to", while two stay apart: {1, 2} gives "1 and
// 2", but 3, 4, 5, 6 give "3 to 6". The last item, be it a number or a run, follows "and".
TEST(QuestionsText, ListsNumbersWithRuns) {
    const std::pair<std::vector<qsizetype>, const char*> cases[] = {
        {{}, "no question"},
        {{4}, "question 4"},
        {{2, 5}, "questions 2 and 5"},
        {{1, 2}, "questions 1 and 2"},
        {{1, 2, 3, 7, 9}, "questions 1 to 3, 7 and 9"},
        {{1, 3, 4, 5, 6}, "questions 1 and 3 to 6"},
    };
    for (const auto& [numbers, text] : cases) {
        EXPECT_EQ(questionsText(numbers).toStdString(), text);
    }
}

}  // namespace

namespace {

class WriterFileTable : public ::testing::TestWithParam<WriterFile> {};

// Reads each file from disk and then again from memory. Both reports are given the name f, since
// the name starts their lines and would otherwise make them differ.
TEST_P(WriterFileTable, GivesVerdictEncodingCountAndFindingLines) {
    const WriterFile& f = GetParam();
    const CheckResult r = checkTestFile(writerFilePath(f));
    // Stops here when the file cannot be read, showing the reader's own error in place of a row of
    // failures that follow from it.
    ASSERT_TRUE(r.readable) << r.readError.toStdString();
    EXPECT_EQ(r.verdict, f.verdict);
    EXPECT_EQ(r.encoding, f.encoding);
    // An empty list of questions means the table states none for this file, so the count is not
    // compared.
    if (!f.questions.empty()) {
        EXPECT_EQ(r.questionsUsed, qsizetype(f.questions.size()));
    }
    Found expected;
    for (const ExpectedFinding& e : f.findings) expected.emplace_back(int(e.kind), e.line);
    EXPECT_EQ(withoutEncoding(r.findings), expected);
    // Streamed from the file or read from memory, the file gives the same report.
    EXPECT_EQ(formatReport(QStringLiteral("f"), checkTestBytes(writerFileBytes(f))),
              formatReport(QStringLiteral("f"), r));
}

INSTANTIATE_TEST_SUITE_P(Writers, WriterFileTable, ::testing::ValuesIn(writerFiles()),
                         [](const auto& info) { return writerTestName(info.param); });

TEST(CheckFindings, NameTheTextDroppedAndTheSeparatorSeen) {
    for (const WriterFile& f : writerFiles()) {
        const CheckResult r = checkTestFile(writerFilePath(f));
        const std::string name = f.name;
        if (name == "quote-not-doubled.csv") {
            const Finding* dropped = findingOf(r, FindingKind::TextAfterQuote);
            ASSERT_TRUE(dropped);
            EXPECT_TRUE(findingMessage(*dropped).contains(QStringLiteral("\"the capital\"\"\"")))
                << findingMessage(*dropped).toStdString();
        } else if (name == "semicolons.csv" || name == "utf16-tabs.csv") {
            const Finding* other = findingOf(r, FindingKind::OtherSeparator);
            ASSERT_TRUE(other);
            const QString seen = QStringLiteral("the first line is separated by %1, not commas")
                                     .arg(name == "semicolons.csv" ? "semicolons" : "tabs");
            EXPECT_TRUE(findingMessage(*other).startsWith(seen))
                << findingMessage(*other).toStdString();
        } else if (name == "utf16-be.csv") {
            EXPECT_TRUE(
                findingMessage(r.findings.front()).contains(QStringLiteral("UTF-16 big endian")));
        }
    }
}

}  // namespace

}  // namespace velmora
