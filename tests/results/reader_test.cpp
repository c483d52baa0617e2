// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/questionline.h"
#include "results/stamp.h"
#include "resultsfixture.h"

namespace velmora {

namespace {

const QString Six = QStringLiteral("Six.csv");

// Question lines whose texts hold commas: what can be told, and whether the line is reported.
TEST(QuestionLine, TextsWithCommasAreUsedOnlyWhereTheySplitOneWay) {
    struct Case {
        const char* line;
        const char* key;  // nullptr: unknown
        const char* chosen;
        const char* correct;
        bool parts;
    };
    const Case cases[] = {
        // Plain: every text as it stands.
        {"1,Wrong,s,q,a,b,a,b,c,d", "s,q", "b", "a", true},
        // The last choice holds a comma: only "d, e" as one text fits the line.
        {"1,Correct,s,q,a,a,a,b,c,d, e", "s,q", "a", "a", true},
        // The fluid part holds a comma: its boundary with the stationary part is unknown, the
        // question (both joined) is not.
        {"1,Correct,Say :,yes, please,oui,oui,non,oui,si,ja", "Say :,yes, please", "oui", "oui",
         false},
        // Choices that split three ways, all with the same answers.
        {"1,Wrong,s,q,a,b,a,b,c,b, c", "s,q", "b", "a", true},
        // Four ways that disagree on the question and the answer chosen.
        {"1,Wrong,Q,x,a,b,c,a,b,c,b", nullptr, nullptr, nullptr, false},
        // No way fits: the correct answer is among no choices.
        {"1,Correct,s,q,a, b,a, b,a, b,c,d", nullptr, nullptr, nullptr, false},
        // A capital with a comma, offered among the choices: it splits several ways too.
        {"1,Wrong,The Capital of :,United States,Washington, D.C.,Ottawa,Ottawa,Washington, "
         "D.C.,Mexico City,Havana",
         nullptr, nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        const QString line = QString::fromUtf8(c.line);
        const QList<QStringView> fields = QStringView(line).split(QLatin1Char(','));
        const std::vector<QStringView> pieces(fields.begin() + 2, fields.end());
        JoinBudget budget;
        const QuestionTexts q =
            readQuestionTexts(pieces, fields[1] == QLatin1String("Correct"), budget);
        const auto text = [&](const std::optional<QStringView>& t) {
            return t ? t->toString().toStdString() : std::string("(unknown)");
        };
        SCOPED_TRACE(c.line);
        EXPECT_EQ(text(q.key), c.key ? c.key : "(unknown)");
        EXPECT_EQ(text(q.chosen), c.chosen ? c.chosen : "(unknown)");
        EXPECT_EQ(text(q.correctAnswer), c.correct ? c.correct : "(unknown)");
        EXPECT_EQ(q.stationarySize >= 0, c.parts);
        EXPECT_EQ(q.whole(), c.key && c.chosen && c.correct);
        EXPECT_FALSE(q.overBudget);
    }
}

TEST(ResultsReader, ScoresAlwaysCountAndUnclearLinesAreReported) {
    const QString text =
        crlf({"BOR,50 %,Doe, Jane,3-15-2024_2 05 09_PM,Math,Set1", ResultsHeader,
              "1,Correct,s,q1,a1,a1,a1,b,c,d",
              "2,Wrong,Q,x,a,b,c,a,b,c,b",  // splits four ways
              "3,Correct,s,q3,a3,a3,a3,b,c,d, e", "4,Wrong,s,q4,a4,b,a4,b,c,d", "EOR"});
    const ResultsRead read = readTexts({{Six, text}});
    ASSERT_EQ(read.attempts.size(), 1u);
    const Attempt& a = read.attempts[0];
    // A comma in the name and in the title: the one field that reads as a time tells them apart.
    EXPECT_EQ(a.student(), QStringLiteral("Doe, Jane"));
    EXPECT_EQ(a.title(), QStringLiteral("Math,Set1"));
    EXPECT_EQ(a.when(), QDateTime(QDate(2024, 3, 15), QTime(14, 5, 9), Qt::UTC));
    EXPECT_EQ(a.correctCount(), 2);
    EXPECT_EQ(a.questionCount(), 4);
    ASSERT_EQ(read.problems.size(), 1u);
    EXPECT_EQ(read.problems[0].line, 4);
    EXPECT_EQ(read.problems[0].file, Six);

    const std::vector<TestSummary> tests = summarise(read.attempts);
    ASSERT_EQ(tests.size(), 1u);
    EXPECT_EQ(tests[0].questions.size(), 3u);
    EXPECT_EQ(tests[0].unknownQuestions, 1);
    EXPECT_EQ(tests[0].questions[0].key, QStringLiteral("s,q4"));
    EXPECT_EQ(tests[0].questions[0].mostPickedWrong, QStringLiteral("b"));
}

// What is not results is reported and left out, and the rest of the file still counts.
TEST(ResultsReader, BadInputIsReportedNeverTaken) {
    const QStringList good = block("Ann", "3-15-2024_2 05 09_PM", "T", {true, false});
    struct Case {
        const char* what;
        QString text;
        size_t attempts;
        std::vector<qsizetype> problemLines;
    };
    QStringList cutThenGood = block("Ben", "3-15-2024_2 05 09_PM", "T", {true, true});
    cutThenGood.removeLast();  // no EOR: the next BOR comes first
    const Case cases[] = {
        {"a test file",
         QStringLiteral("\"BOT\",\"T\",\"Question\",\"Answer\"\r\n\"EOT\",,,\r\n"),
         0,
         {0}},
        {"an empty file", QString(), 0, {0}},
        {"a cut-off block at the end", crlf(good + good.mid(0, 3)), 1, {6}},
        {"a cut-off block before another", crlf(cutThenGood + good), 1, {1}},
        {"a line outside the blocks", crlf(good + QStringList{"stray"}), 1, {6}},
        {"a question line with too few fields",
         crlf({good[0], good[1], "1,Correct,s,q1", "EOR"}),
         0,
         {3}},
        {"a question numbered out of turn",
         crlf({good[0], good[1], good[3], good[2], "EOR"}),
         0,
         {3}},
        {"a result that is neither Correct nor Wrong",
         crlf({good[0], good[1], "1,Right,s,q1,a1,a1,a1,b,c,d", "EOR"}),
         0,
         {3}},
        {"a BOR record without a score", crlf({"BOR,Ann,T", good[1], good[2], "EOR"}), 0, {1}},
        {"a block without questions", crlf({good[0], good[1], "EOR"}), 0, {1}},
        {"the header changed",
         crlf({good[0], "Question,Result", good[2], good[3], "EOR"}),
         0,
         {2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ResultsRead read = readTexts({{Six, c.text}});
        EXPECT_EQ(read.attempts.size(), c.attempts);
        std::vector<qsizetype> lines;
        for (const Problem& p : read.problems) lines.push_back(p.line);
        EXPECT_EQ(lines, c.problemLines);
    }
}

TEST(ResultsReader, PercentWithADecimalComma) {
    const QString text = crlf({"BOR,66,66 %,Jana,15.03.2024_14 05 09,T", ResultsHeader,
                               "1,Correct,s,q1,a1,a1,a1,b,c,d", "2,Correct,s,q2,a2,a2,a2,b,c,d",
                               "3,Wrong,s,q3,a3,b,a3,b,c,d", "EOR"});
    ResultsRead read;
    readResultsText(text, Six, read, QLocale(QLocale::German, QLocale::Germany));
    ASSERT_EQ(read.attempts.size(), 1u);
    EXPECT_TRUE(read.problems.empty());
    EXPECT_EQ(read.attempts[0].student(), QStringLiteral("Jana"));
    EXPECT_EQ(read.attempts[0].when(), QDateTime(QDate(2024, 3, 15), QTime(14, 5, 9), Qt::UTC));
    EXPECT_DOUBLE_EQ(attemptPercent(read.attempts[0]), 66.66);
}

// Stamps as the program writes them in several locales, read on a machine in another one.
TEST(Stamp, ReadsTheCleanedFormsOfCommonLocales) {
    const QDateTime when(QDate(2024, 3, 15), QTime(14, 5, 9));
    const QLocale c = QLocale::c();
    for (const char* stamp : {"3-15-2024_2 05 09_PM", "15-03-2024_14 05 09", "15.03.2024_14 05 09",
                              "15_Mar_2024_14 05 09", "2024-03-15_14 05 09"}) {
        EXPECT_EQ(parseStamp(QString::fromUtf8(stamp), c), when) << stamp;
    }
    EXPECT_FALSE(parseStamp(QStringLiteral("Jane Doe"), c));
    EXPECT_FALSE(parseStamp(QString(), c));
    // Day and month that could be either: the machine's own form comes first.
    EXPECT_EQ(parseStamp(QStringLiteral("4-3-2024_2 05 09_PM"),
                         QLocale(QLocale::English, QLocale::UnitedStates))
                  ->date(),
              QDate(2024, 4, 3));
    EXPECT_EQ(parseStamp(QStringLiteral("04-03-2024_14 05 09"),
                         QLocale(QLocale::English, QLocale::UnitedKingdom))
                  ->date(),
              QDate(2024, 3, 4));
}

}  // namespace

}  // namespace velmora
