// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of item analysis on small classes worked out by hand, and on a class of 20
// whose KR-20 and corrected item-total correlations were checked once against R's psych
// package (alpha(): raw_alpha and r.drop); the expected values are kept here.
#include "results/itemstatistics.h"
#include "results/reporttexts.h"
#include "results/statsreport.h"
#include "resultsfixture.h"

namespace velmora {

namespace {

const QString Stamp = QStringLiteral("3-15-2024_2 05 09_PM");

// One test "T" of questions "s,q1".."s,qK", one attempt per row of 0s and 1s (students
// "S1", "S2", ... in order).
TestSummary classOf(const std::vector<const char*>& rows) {
    QStringList lines;
    int n = 0;
    for (const char* row : rows) {
        std::vector<bool> right;
        for (const char* c = row; *c; ++c) right.push_back(*c == '1');
        lines += block(QStringLiteral("S%1").arg(++n), Stamp, "T", right);
    }
    const ResultsRead read = readTexts({{"class", crlf(lines)}});
    EXPECT_TRUE(read.problems.empty());
    std::vector<TestSummary> tests = summarise(read.attempts);
    EXPECT_EQ(tests.size(), 1u);
    return std::move(tests.front());
}

const QuestionFigures& question(const TestSummary& t, int i) {
    const QString key = QStringLiteral("s,q%1").arg(i);
    for (const QuestionFigures& q : t.questions) {
        if (q.key == key) return q;
    }
    static const QuestionFigures none;
    ADD_FAILURE() << "no question " << i;
    return none;
}

// A value that is there and near the expected one.
void expectNear(const std::optional<double>& got, double expected, double within,
                const char* what) {
    ASSERT_TRUE(got.has_value()) << what;
    EXPECT_NEAR(*got, expected, within) << what;
}

// Six students, five questions. Right per question 5, 5, 3, 3, 1 of 6, so p q sums to
// 5/36 + 5/36 + 1/4 + 1/4 + 5/36 = 0.91667; totals 5, 4, 3, 3, 1, 1 have the variance
// 77/36 = 2.13889 (over n); KR-20 = 5/4 x (1 - 0.91667 / 2.13889) = 5/7.
TEST(ItemFigures, WorkedKuderRichardsonExample) {
    const TestSummary t = classOf({"11111", "11110", "11100", "11010", "10000", "01000"});
    const TestFigures& f = t.figures;
    expectNear(f.kr20, 5.0 / 7.0, 1e-9, "KR-20");
    // Percents 100, 80, 60, 60, 20, 20: mean 56.667, sum of squares 5133.33 over 5.
    expectNear(f.mean, 56.6667, 1e-4, "mean");
    expectNear(f.median, 60, 1e-9, "median");
    expectNear(f.sd, std::sqrt(5133.3333 / 5), 1e-3, "SD");
    expectNear(f.sem, std::sqrt(5133.3333 / 5) * std::sqrt(2.0 / 7.0), 1e-3, "SEM");
    expectNear(f.lowest, 20, 1e-9, "lowest");
    expectNear(f.highest, 100, 1e-9, "highest");
    EXPECT_EQ(f.students, 6);
    EXPECT_EQ(f.commonQuestions, 5);
    // Upper 27 %: round(1.62) = 2 attempts, S1 and S2; lower: S5 and S6.
    const double discrimination[] = {0.5, 0.5, 1.0, 1.0, 0.5};
    // Corrected item-total r; R's psych gives r.drop 0.346410 0.346410 0.603023 0.603023
    // 0.478091.
    const double itemTotal[] = {0.346410, 0.346410, 0.603023, 0.603023, 0.478091};
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        expectNear(question(t, i).discrimination, discrimination[i - 1], 1e-9, "discrimination");
        expectNear(question(t, i).itemTotal, itemTotal[i - 1], 1e-5, "item-total r");
    }
    EXPECT_DOUBLE_EQ(question(t, 5).facility(), 1.0 / 6.0);
}

// A class of 20 with a misleading last question (the weaker students got it right more
// often). R, psych 2.2.9: alpha(m)$total$raw_alpha 0.371324; $item.stats$r.drop below.
TEST(ItemFigures, AgreeWithAnIndependentImplementation) {
    const TestSummary t = classOf(
        {"111111110", "111111110", "111100110", "111110110", "010011111", "101101111", "011101101",
         "101110111", "111000001", "100100011", "110001110", "111001111", "011000100", "000101010",
         "001101101", "100000001", "111000100", "101101001", "000101001", "100001101"});
    expectNear(t.figures.kr20, 0.371324, 1e-5, "KR-20");
    const double rDrop[] = {0.065795,  0.114705, 0.331832, 0.113067, 0.481393,
                            -0.012113, 0.436436, 0.393939, -0.390567};
    for (int i = 1; i <= 9; ++i) {
        SCOPED_TRACE(i);
        expectNear(question(t, i).itemTotal, rDrop[i - 1], 1e-5, "item-total r");
    }
    // Upper group: round(5.4) = 5 attempts: the two at 88.88 and three of the four at 77.77
    // (0.75 each); the lower group likewise shares its boundary at 44.44.
    expectNear(question(t, 9).discrimination, -0.1, 1e-9, "discrimination");
    EXPECT_TRUE(lookAgain(question(t, 9)).join(" ").contains("negative discrimination"));
    expectNear(question(t, 1).discrimination, 0.6, 1e-9, "discrimination");
    EXPECT_TRUE(lookAgain(question(t, 1)).isEmpty());

    // The tables written with three decimals keep the agreement.
    const QString tests =
        QString::fromUtf8(joinedPieces(testsCsv({t}, QStringLiteral("all attempts"))));
    EXPECT_TRUE(tests.contains(QStringLiteral(",0.371,"))) << tests.toStdString();
    const QStringList items =
        QString::fromUtf8(joinedPieces(itemsCsv({t}, QStringLiteral("all attempts"))))
            .split("\r\n");
    const auto rowOf = [&](int i) {
        for (const QString& row : items) {
            if (row.contains(QStringLiteral(",q%1,").arg(i))) return row;
        }
        return QString();
    };
    EXPECT_TRUE(rowOf(9).contains(QStringLiteral(",-0.100,-0.391,"))) << rowOf(9).toStdString();
    EXPECT_TRUE(rowOf(6).contains(QStringLiteral(",-0.012,"))) << rowOf(6).toStdString();
}

// What is not defined stays empty; what is, takes the value it must.
TEST(ItemFigures, EdgeClasses) {
    struct Case {
        const char* what;
        std::vector<const char*> rows;
        bool kr20, sd, discrimination, itemTotal;  // whether each is defined
        double facilityOfFirst;
    };
    const Case cases[] = {
        {"one attempt", {"101"}, false, false, false, false, 1.0},
        // No variance: SD 0, KR-20 and SEM not defined.
        {"all right", {"111", "111", "111"}, false, true, true, false, 1.0},
        {"all wrong", {"000", "000"}, false, true, true, false, 0.0},
        // Question 1 right for nobody: it does not vary, so it has no item-total r.
        {"a question nobody got right", {"011", "010", "001"}, true, true, true, false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TestSummary t = classOf(c.rows);
        EXPECT_EQ(t.figures.kr20.has_value(), c.kr20);
        EXPECT_EQ(t.figures.sem.has_value(), c.kr20 && c.sd);
        EXPECT_EQ(t.figures.sd.has_value(), c.sd);
        EXPECT_TRUE(t.figures.mean.has_value());
        const QuestionFigures& q1 = question(t, 1);
        EXPECT_EQ(q1.discrimination.has_value(), c.discrimination);
        if (q1.discrimination) {
            EXPECT_EQ(*q1.discrimination, 0.0);
        }
        EXPECT_EQ(q1.itemTotal.has_value(), c.itemTotal);
        EXPECT_DOUBLE_EQ(q1.facility(), c.facilityOfFirst);
    }
    // One attempt: its exact share is mean, median, lowest and highest; the tables leave the
    // rest empty, never 0.
    const TestSummary one = classOf({"101"});
    EXPECT_DOUBLE_EQ(*one.figures.median, 200.0 / 3.0);
    EXPECT_EQ(figureText(one.figures.sd, 2), QString());
}

// Four attempts, upper and lower group one attempt each: S1 and S2 tie at 75 % for the upper
// place and share it, whichever comes first.
TEST(ItemFigures, TiesAtTheBoundaryShareThePlace) {
    for (const auto& rows : {std::vector<const char*>{"1110", "1101", "1100", "0001"},
                             std::vector<const char*>{"1101", "1110", "0001", "1100"}}) {
        const TestSummary t = classOf(rows);
        expectNear(question(t, 1).discrimination, 1.0, 1e-9, "q1");
        expectNear(question(t, 3).discrimination, 0.5, 1e-9, "q3: (1 + 0) / 2 - 0");
        expectNear(question(t, 4).discrimination, -0.5, 1e-9, "q4: (0 + 1) / 2 - 1");
    }
    EXPECT_EQ(groupWeights({75, 75, 50, 25}, true), (std::vector<double>{0.5, 0.5, 0, 0}));
    EXPECT_EQ(groupWeights({75, 75, 50, 25}, false), (std::vector<double>{0, 0, 0, 1}));
}

// The wrong answers of one question, as the tables tell them.
TEST(ItemFigures, WrongChoicesToldWithTheirTies) {
    struct Case {
        std::vector<const char*> chosen;  // each attempt's answer to the one question
        const char* most;
        const char* all;
    };
    const Case cases[] = {
        {{"Boise", "Helena", "Boise", "Helena", "Reno", "a"},
         "Boise (2); Helena (2)",
         "Boise (2); Helena (2); Reno (1)"},
        {{"Reno", "Helena", "Boise", "a"},
         "none picked twice (3 different)",
         "Boise (1); Helena (1); Reno (1)"},
        {{"Boise", "Reno", "Boise"}, "Boise (2)", "Boise (2); Reno (1)"},
        {{"Fe", "a"}, "Fe (1)", "Fe (1)"},
        {{"a", "a"}, "-", ""},
    };
    for (const Case& c : cases) {
        QStringList lines;
        for (const char* chosen : c.chosen) {
            const QString pick = QString::fromUtf8(chosen);
            lines << "BOR,0 %,Ann," + Stamp + ",T" << ResultsHeader
                  << QStringLiteral("1,%1,s,q,a,%2,a,%2,Reno,Boise")
                         .arg(pick == "a" ? "Correct" : "Wrong", pick)
                  << "EOR";
        }
        const std::vector<TestSummary> tests = summarise(readTexts({{"f", crlf(lines)}}).attempts);
        ASSERT_EQ(tests.size(), 1u);
        ASSERT_EQ(tests[0].questions.size(), 1u);
        EXPECT_EQ(wrongChoiceText(tests[0].questions[0]), QString::fromUtf8(c.most));
        EXPECT_EQ(allWrongChoicesText(tests[0].questions[0]), QString::fromUtf8(c.all));
    }
}

// Attempts of two readings, each with texts of its own, summarised together.
TEST(ItemFigures, AttemptsOfSeveralReadings) {
    Attempts attempts = readTexts({{"a", crlf(block("Ann", Stamp, "T", {true}))}}).attempts;
    const QString other = crlf({"BOR,0 %,Ben," + Stamp + ",T", ResultsHeader,
                                "1,Wrong,other,question,x,y,x,y,z,w", "EOR"});
    for (Attempt& a : readTexts({{"b", other}}).attempts) attempts.push_back(std::move(a));
    const std::vector<TestSummary> tests = summarise(attempts);
    ASSERT_EQ(tests.size(), 1u);
    QStringList keys;
    for (const QuestionFigures& q : tests[0].questions) keys << q.key + "=" + q.correctAnswer;
    EXPECT_EQ(keys, (QStringList{"other,question=x", "s,q1=a1"}));
    EXPECT_EQ(wrongChoiceText(tests[0].questions[0]), QStringLiteral("y (1)"));
}

}  // namespace

}  // namespace velmora
