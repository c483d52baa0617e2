// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/classsummary.h"
#include "results/resultscommand.h"
#include "results/resultsreader.h"
#include "support/velmoraprobe.h"
#include "taking/velmorafixture.h"

#include <QDir>

namespace velmora {

namespace {

// Results written by the program's own completion: students take two tests in order, with
// known answers, and velmora-results reads the results folder back.
class ClassResults : public VelmoraFixture {
protected:
    // Takes `bytes` as `name` at `when`, answering right where `right` says so and otherwise
    // picking the first wrong choice shown; returns the wrong answers chosen.
    QStringList take(const QByteArray& bytes, const QString& name, const QDateTime& when,
                     const std::vector<bool>& right) {
        clock.when = when;
        rng.reseed(7);  // the same choices at every attempt
        if (VelmoraProbe::state(*w).TestLoaded.isSet()) w->mnuOpenTestItem_Click();
        startTest(bytes, true, name);
        QStringList wrong;
        for (size_t q = 0; q < right.size(); ++q) {
            if (right[q]) {
                answerRight();
            } else {
                answerWrong();
                wrong << VelmoraProbe::state(*w).AnswerChosen.item(qsizetype(q));
            }
            if (VelmoraProbe::state(*w).TestFinished == 0) next();
        }
        EXPECT_EQ(VelmoraProbe::state(*w).TestFinished, 1);
        return wrong;
    }

    int run(const QStringList& args, QString& out, QString& err) {
        QTextStream o(&out), e(&err);
        return runResultsCommand(args, {tree.real("c:\\Test\\Results")}, o, e);
    }
};

QDateTime at(int hour, int minute) {
    return QDateTime(QDate(2024, 3, 15), QTime(hour, minute, 9));
}

TEST_F(ClassResults, FiguresOfRealAttempts) {
    const QByteArray alpha = numberedTestFile(6, QStringLiteral("Alpha"));
    const QByteArray beta = numberedTestFile(8, QStringLiteral("Beta"));
    const std::vector<bool> all(6, true),
        missThird = {true, true, false, true, true, true},
        missThirdAndFifth = {true, true, false, true, false, true};
    // Ann twice in the same second with the same score: one file with two blocks.
    take(alpha, "Ann", at(10, 0), missThird);
    const QStringList annWrong = take(alpha, "Ann", at(10, 0), missThird);
    const QStringList benWrong = take(alpha, "Ben", at(9, 0), missThirdAndFifth);
    take(alpha, "Cy", at(11, 0), all);
    take(beta, "Ben", at(12, 0), std::vector<bool>(8, false));
    ASSERT_EQ(annWrong.size(), 1);
    ASSERT_EQ(benWrong.size(), 2);

    const QString annFile =
        tree.real("c:\\Test\\Results\\Alpha_Ann_83.33 percent_3-15-2024_10 00 09_AM_Results.csv");
    ASSERT_EQ(tree.get("c:\\Test\\Results\\Alpha_Ann_83.33 percent_3-15-2024_10 00 09_AM_"
                       "Results.csv")
                  .count("BOR,"),
              2);

    ResultsRead read;
    const QStringList files =
        QDir(tree.real("c:\\Test\\Results")).entryList({"*Results.csv"}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 4);
    for (const QString& f : files) readResultsFile(tree.real("c:\\Test\\Results") + "/" + f, read);
    for (const Problem& p : read.problems)
        ADD_FAILURE() << p.line << ": " << p.message.toStdString();
    const std::vector<TestSummary> tests = summarise(read.attempts);
    ASSERT_EQ(tests.size(), 2u);

    const TestSummary& a = tests[0];
    EXPECT_EQ(a.title, QStringLiteral("Alpha"));
    // By time: Ben 9:00, Ann 10:00 twice, Cy 11:00; not the order of the files.
    QStringList students;
    std::vector<double> percents;
    for (const Attempt& t : a.attempts) {
        students << t.student();
        percents.push_back(attemptPercent(t));
    }
    EXPECT_EQ(students, (QStringList{"Ben", "Ann", "Ann", "Cy"}));
    EXPECT_EQ(percents, (std::vector<double>{66.66, 83.33, 83.33, 100}));
    EXPECT_EQ(a.attempts[1].file(), annFile);
    EXPECT_EQ(a.attempts[2].line, 10);  // the second block of Ann's file
    // Hardest first: f3 right once in four, then f5 three times in four, then the rest.
    ASSERT_EQ(a.questions.size(), 6u);
    EXPECT_EQ(a.questions[0].shown, QStringLiteral("s3 f3"));
    EXPECT_EQ(a.questions[0].right, 1);
    EXPECT_EQ(a.questions[0].asked, 4);
    EXPECT_EQ(a.questions[0].mostPickedWrong, annWrong[0]);
    EXPECT_EQ(a.questions[0].mostPickedWrongCount, annWrong[0] == benWrong[0] ? 3 : 2);
    EXPECT_EQ(a.questions[1].shown, QStringLiteral("s5 f5"));
    EXPECT_EQ(a.questions[1].percentRight(), 75);
    EXPECT_EQ(a.questions[1].mostPickedWrong, benWrong[1]);
    for (size_t i = 2; i < 6; ++i) EXPECT_EQ(a.questions[i].percentRight(), 100);
    EXPECT_EQ(a.distribution[6], 1);
    EXPECT_EQ(a.distribution[8], 2);
    EXPECT_EQ(a.distribution[9], 1);
    EXPECT_EQ(a.averagePercent(), 83.33);  // (66.66 + 83.33 + 83.33 + 100) / 4 = 83.33

    const TestSummary& b = tests[1];
    EXPECT_EQ(b.title, QStringLiteral("Beta"));
    ASSERT_EQ(b.attempts.size(), 1u);
    EXPECT_EQ(b.attempts[0].correctCount(), 0);
    EXPECT_EQ(b.distribution[0], 1);

    // The command on the same folder, by default: both tables, nothing reported.
    QString out, err;
    EXPECT_EQ(run({}, out, err), ResultsAllRead) << err.toStdString();
    EXPECT_TRUE(err.isEmpty());
    EXPECT_TRUE(out.contains("Test \"Alpha\": 4 attempts, 6 questions, average 83.33 %"));
    EXPECT_TRUE(out.contains("2024-03-15 09:00:09  Ben      4 / 6    66.66"));
    EXPECT_TRUE(out.contains("Test \"Beta\": 1 attempt, 8 questions, average 0 %"));
}

}  // namespace

}  // namespace velmora
