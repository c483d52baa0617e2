// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of a test from each attempt's exact share right, what KR-20 and the SEM rest on,
// the cautions beside them, and the fields of the tables as a spreadsheet takes them. The
// class with missing answers was checked once against R 4.2.2 with psych 2.2.9: the percents'
// mean, median and sd(), alpha() over the questions every attempt answered ($total$raw_alpha)
// and sd x sqrt(1 - raw_alpha); the values are kept here.
#include "results/htmlparts.h"
#include "results/reporttexts.h"
#include "results/statsreport.h"
#include "resultsfixture.h"

namespace velmora {

namespace {

const QString Stamp = QStringLiteral("3-15-2024_2 05 09_PM");

// One test "T", one attempt per row: "1" right, "0" wrong, "-" not asked, for the questions
// "s,q1", "s,q2" ... asked in order. `stationary` is the questions' stationary part.
TestSummary classOf(const std::vector<const char*>& rows, const QString& stationary = "s") {
    QStringList lines;
    int student = 0;
    for (const char* row : rows) {
        lines << QStringLiteral("BOR,0 %,S%1,%2,T").arg(++student).arg(Stamp) << ResultsHeader;
        int asked = 0;
        for (int q = 1; row[q - 1]; ++q) {
            const char c = row[q - 1];
            if (c == '-') continue;
            const QString n = QString::number(q);
            lines << QStringLiteral("%1,%2,%3,q%4,a%4,%5,a%4,w,x,y")
                         .arg(++asked)
                         .arg(c == '1' ? QStringLiteral("Correct") : QStringLiteral("Wrong"),
                              stationary, n, c == '1' ? QStringLiteral("a") + n : "w");
        }
        lines << QStringLiteral("EOR");
    }
    const ResultsRead read = readTexts({{"class", crlf(lines)}});
    EXPECT_TRUE(read.problems.empty());
    std::vector<TestSummary> tests = summarise(read.attempts);
    EXPECT_EQ(tests.size(), 1u);
    return std::move(tests.front());
}

void expectNear(const std::optional<double>& got, double expected, const char* what) {
    ASSERT_TRUE(got.has_value()) << what;
    EXPECT_NEAR(*got, expected, 5e-6) << what;
}

// 24 attempts at six questions; three answers are missing (question 6 twice, question 2
// once), so KR-20 covers questions 1, 3, 4 and 5. Within 5e-6 the figures are those of the
// exact shares: from percents cut to two decimals the median would be 73.33 and the mean
// 69.5792.
TEST(ExactFigures, AgreeWithRsPsychOnAClassWithMissingAnswers) {
    const TestSummary t =
        classOf({"110110", "011000", "101111", "11111-", "110001", "111010", "100001", "111100",
                 "111111", "1-0010", "111110", "111111", "111001", "101111", "100111", "111000",
                 "011111", "11101-", "110111", "111011", "101000", "111111", "111110", "010100"});
    const TestFigures& f = t.figures;
    expectNear(f.mean, 69.583333, "mean");
    expectNear(f.median, 73.333333, "median");
    expectNear(f.sd, 22.911561, "SD");
    expectNear(f.lowest, 33.333333, "lowest");
    expectNear(f.highest, 100.0, "highest");
    expectNear(f.kr20, 0.418699, "KR-20 (raw_alpha)");
    expectNear(f.sem, 17.468481, "SEM");
    EXPECT_EQ(f.commonQuestions, 4);
    EXPECT_EQ(kr20Coverage(t),
              "KR-20 and SEM over 4 of 6 questions, those every analysed attempt was asked");
    EXPECT_EQ(fewAttemptsCaution(t), QString());
    // Every table that shows KR-20 says what it covers.
    const QString terminal = joinedParts(statisticsText({t}, QStringLiteral("all attempts")));
    EXPECT_TRUE(terminal.contains("T: KR-20 and SEM over 4 of 6 questions"))
        << terminal.toStdString();
    EXPECT_TRUE(testFiguresTable(t).contains("KR-20 and SEM over 4 of 6 questions"));
    const QString csv =
        QString::fromUtf8(joinedPieces(testsCsv({t}, QStringLiteral("all attempts"))));
    EXPECT_TRUE(csv.contains(",0.419,17.47,4,\"KR-20 and SEM over 4 of 6")) << csv.toStdString();
}

// Shares of a sixth: each attempt's own percent stays as the program wrote it (16.66), every
// figure over them is rounded from the exact share (16.67), in every table alike.
TEST(ExactFigures, PercentsAreRoundedOnlyWhenShown) {
    const TestSummary t = classOf({"100000", "010000", "001000"});
    EXPECT_EQ(testLine(t), "3 attempts, 6 questions, average 16.67 %");
    const QStringList rows =
        QString::fromUtf8(joinedPieces(testsCsv({t}, QStringLiteral("all attempts"))))
            .split("\r\n");
    EXPECT_TRUE(rows[1].startsWith("T,3,3,6,16.67,25,16.67,0.00,16.67,16.67,"))
        << rows[1].toStdString();
    const QStringList matrix =
        QString::fromUtf8(joinedPieces(matrixCsv({t}, QStringLiteral("all attempts"))))
            .split("\r\n");
    EXPECT_TRUE(matrix[1].startsWith("T,S1,,2024-03-15 14:05:09,16.66,1,0,0,0,0,0,"))
        << matrix[1].toStdString();
}

// KR-20 and the SEM say what they cover, or why there are none; under 20 attempts every
// figure table carries a caution, and the chance score stands beside the mean.
TEST(ExactFigures, KrTwentyToldWithWhatItCoversAndCautions) {
    struct Case {
        std::vector<const char*> rows;
        const char* coverage;
    };
    const Case cases[] = {
        {{"101"}, "No KR-20 or SEM: they need at least two attempts"},
        {{"1-", "-1"},
         "No KR-20 or SEM: 0 of 2 questions were asked in every analysed attempt, and they need "
         "at least two"},
        {{"111", "111"},
         "No KR-20 or SEM: every analysed attempt has the same score on the 3 questions every "
         "one was asked"},
        {{"110", "01-", "101", "000"},
         "KR-20 and SEM over 2 of 3 questions, those every analysed attempt was asked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coverage);
        const TestSummary t = classOf(c.rows);
        EXPECT_EQ(kr20Coverage(t), QString::fromUtf8(c.coverage));
        const QString caution = fewAttemptsCaution(t);
        EXPECT_TRUE(
            caution.startsWith(QStringLiteral("Caution: %1 analysed attempt").arg(c.rows.size())))
            << caution.toStdString();
        const QString terminal = joinedParts(statisticsText({t}, QStringLiteral("all attempts")));
        EXPECT_TRUE(terminal.contains(QStringLiteral("T: ") + kr20Coverage(t)));
        EXPECT_TRUE(terminal.contains(QStringLiteral("T: ") + caution));
        EXPECT_TRUE(terminal.contains("Mean %  Chance %")) << terminal.toStdString();
        EXPECT_TRUE(testFiguresTable(t).contains(caution));
        EXPECT_TRUE(itemTable(t).contains(caution));
        EXPECT_TRUE(
            QString::fromUtf8(joinedPieces(itemsCsv({t}, "all attempts"))).contains(caution));
    }
    // Two attempts: the misleading question they flag comes with the caution.
    const QString two =
        joinedParts(statisticsText({classOf({"110", "001"})}, QStringLiteral("all attempts")));
    const qsizetype flagged = two.indexOf("negative discrimination");
    ASSERT_GE(flagged, 0) << two.toStdString();
    EXPECT_GT(two.indexOf("T: Caution: 2 analysed attempts", flagged), flagged)
        << two.toStdString();
    std::vector<const char*> twenty(20, "10");
    twenty[0] = "01";
    EXPECT_EQ(fewAttemptsCaution(classOf(twenty)), QString());
}

// A blank answer is named; the tables carry each question's position in the test, the matrix
// its columns in test order, and no field starts or ends with a space.
TEST(ExactFigures, FieldsAsASpreadsheetTakesThem) {
    QStringList lines{QStringLiteral("BOR,0 %,Ann,%1,T").arg(Stamp), ResultsHeader,
                      "1,Wrong,,q1,a1,,a1,b,c,d", "2,Correct,,q2,a2,a2,a2,b,c,d", "EOR"};
    const ResultsRead read = readTexts({{"class", crlf(lines)}});
    const TestSummary t = summarise(read.attempts).front();
    EXPECT_EQ(allWrongChoicesText(t.questions.front()), "(no answer) (1)");

    // Question 2 is the hardest; the matrix still goes 1, 2, 3.
    const TestSummary c = classOf({"101", "100", "111", "101"}, QString());
    const QStringList items =
        QString::fromUtf8(joinedPieces(itemsCsv({c}, QStringLiteral("all attempts"))))
            .split("\r\n");
    EXPECT_TRUE(items[1].startsWith("T,2,,q2,a2,4,1,")) << items[1].toStdString();
    const QStringList matrix =
        QString::fromUtf8(joinedPieces(matrixCsv({c}, QStringLiteral("all attempts"))))
            .split("\r\n");
    EXPECT_TRUE(matrix[0].endsWith("Percent,1. q1,2. q2,3. q3,Analysed"))
        << matrix[0].toStdString();
    EXPECT_TRUE(matrix[2].startsWith("T,S2,,2024-03-15 14:05:09,33.33,1,0,0,"))
        << matrix[2].toStdString();
}

}  // namespace

}  // namespace velmora
