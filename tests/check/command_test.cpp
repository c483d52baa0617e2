// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/checkreport.h"
#include "check/fixtures.h"
#include "check/writers.h"
#include "support/printers.h"
#include "support/temptree.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace velmora {

namespace {

// Runs the built checker as a separate process and checks what a user sees: exit status, standard
// output and error stream. Test files are written into a temporary tree or taken from the writers'
// table, their paths go to runChecker, and the output it collects is compared line by line with
// the tables. The status is 0 when every file can be taken as intended, 1 when some file cannot,
// and 2 for a usage error or an unreadable file. It starts at -1 here, so a run that never
// finished matches none of these.
struct CheckerRun {
    int status = -1;
    QString out;
    QString err;
};

// Runs the built checker, as an author would.
CheckerRun runChecker(const QStringList& arguments, const QString& folder = QString()) {
    QProcess p;
    if (!folder.isEmpty()) p.setWorkingDirectory(folder);
    p.start(QStringLiteral(VELMORA_CHECK_PROGRAM), arguments);
    CheckerRun run;
    // The wait also fails when the program cannot be started or needs more than a minute. The exit
    // code means something only after a normal exit, so a crash is caught here before the code is
    // read.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "velmora-check did not finish normally";
        return run;
    }
    run.status = p.exitCode();
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}

QString put(const TempTree& tree, const QString& name, const QByteArray& bytes) {
    const QString text = QStringLiteral("c:\\") + name;
    tree.put(text, bytes);
    return tree.real(text);
}

class CommandFixtureTable : public ::testing::TestWithParam<CheckFixture> {};

TEST_P(CommandFixtureTable, PrintsVerdictAndFindingLinesAndExits) {
    const CheckFixture& c = GetParam();
    TempTree tree;
    const QString path = put(tree, QString::fromLatin1(c.name) + ".csv", c.bytes);
    const CheckerRun run = runChecker({path});
    // Warnings do not change the exit status: a test that is ok with warnings still exits with 0.
    const bool asIntended = c.verdict == Verdict::Ok || c.verdict == Verdict::OkWithWarnings;
    EXPECT_EQ(run.status, asIntended ? 0 : 1);
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();

    QStringList lines = run.out.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.takeLast(), QString());  // the output ends with a line end
    // Two lines come on top of the listed findings: the verdict line and the encoding note, which
    // the table leaves out. Three findings make five lines, and finding i is at lines[i + 2]. A
    // wrong count has to stop the test before the lines are indexed.
    ASSERT_EQ(lines.size(), qsizetype(c.findings.size()) + 2) << run.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(path + QStringLiteral(": ") + verdictText(c.verdict) + " ("))
        << lines[0].toStdString();
    // The encoding note comes first, on line 1.
    EXPECT_TRUE(lines[1].startsWith(path + QStringLiteral(":1: note: ")));
    for (size_t i = 0; i < c.findings.size(); ++i) {
        const QString prefix = QStringLiteral("%1:%2: %3: ")
                                   .arg(path)
                                   .arg(c.findings[i].line)
                                   .arg(severityText(severityOf(c.findings[i].kind)));
        EXPECT_TRUE(lines[i + 2].startsWith(prefix)) << lines[i + 2].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, CommandFixtureTable, ::testing::ValuesIn(checkFixtures()),
                         [](const auto& info) { return std::string(info.param.name); });

class CommandWriterTable : public ::testing::TestWithParam<WriterFile> {};

// The files are checked where they lie, without a copy. The exit status comes from the table and
// is not worked out from the verdict, so the table has to state both.
TEST_P(CommandWriterTable, PrintsVerdictAndFindingLinesAndExits) {
    const WriterFile& f = GetParam();
    const QString path = writerFilePath(f);
    const CheckerRun run = runChecker({path});
    EXPECT_EQ(run.status, f.exitStatus);
    QStringList lines = run.out.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.takeLast(), QString());
    ASSERT_EQ(lines.size(), qsizetype(f.findings.size()) + 2) << run.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(path + QStringLiteral(": ") + verdictText(f.verdict) + " ("))
        << lines[0].toStdString();
    for (size_t i = 0; i < f.findings.size(); ++i) {
        EXPECT_TRUE(lines[i + 2].startsWith(QStringLiteral("%1:%2: %3: ")
                                                .arg(path)
                                                .arg(f.findings[i].line)
                                                .arg(severityText(severityOf(f.findings[i].kind)))))
            << lines[i + 2].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, CommandWriterTable, ::testing::ValuesIn(writerFiles()),
                         [](const auto& info) { return writerTestName(info.param); });

// Members are initialised in the order they are declared, and both files are written into the
// tree, so it has to stay first. The good file is the first fixture, which must be one whose
// verdict is ok; the bad one has five questions, one fewer than a test needs.
class CheckCommand : public ::testing::Test {
protected:
    TempTree tree;
    QString good = put(tree, "good.csv", checkFixtures().front().bytes);
    QString bad = put(tree, "bad.csv", quiz().numbered(5));
};

// Quiet changes what is printed and not the status, which is still 1 for the bad file. The option
// is accepted before and after the file names.
TEST_F(CheckCommand, QuietPrintsOnlyFilesThatCannotBeTaken) {
    const CheckerRun both = runChecker({"--quiet", good, bad});
    EXPECT_EQ(both.status, 1);
    EXPECT_FALSE(both.out.contains(good));
    EXPECT_TRUE(both.out.startsWith(bad + QStringLiteral(": cannot be taken")))
        << both.out.toStdString();

    const CheckerRun goodOnly = runChecker({good, "--quiet"});
    EXPECT_EQ(goodOnly.status, 0);
    EXPECT_TRUE(goodOnly.out.isEmpty());

    const CheckerRun loud = runChecker({good, bad});
    EXPECT_EQ(loud.status, 1);
    EXPECT_TRUE(loud.out.startsWith(good + QStringLiteral(": ok (")));
    EXPECT_TRUE(loud.out.contains(bad + QStringLiteral(": cannot be taken")));
}

TEST_F(CheckCommand, UsageErrorsAndUnreadableFilesExitWithTwo) {
    struct Case {
        QStringList arguments;
        QString named;  // what the message on the error stream names
    };
    const QString missing = tree.real("c:\\missing.csv");
    // A case with no arguments is a usage error too. /dev/zero never comes to an end, so it has to
    // be refused for what it is and not read; otherwise the run would only stop at the time limit.
    const Case cases[] = {
        {{}, QStringLiteral("no test file named")},
        {{"--loud", good}, QStringLiteral("--loud")},
        {{missing}, missing},
        {{tree.root()}, tree.root()},
        {{"/dev/zero"}, QStringLiteral("'/dev/zero': it is not a regular file")},
    };
    for (const Case& c : cases) {
        const CheckerRun run = runChecker(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(c.named)) << run.err.toStdString();
    }
    // An unreadable file outranks one that cannot be taken, and the others are still checked.
    const CheckerRun mixed = runChecker({bad, missing, good});
    EXPECT_EQ(mixed.status, 2);
    EXPECT_TRUE(mixed.err.contains(missing));
    EXPECT_TRUE(mixed.out.contains(bad + QStringLiteral(": cannot be taken")));
    EXPECT_TRUE(mixed.out.contains(good + QStringLiteral(": ok")));
}

TEST_F(CheckCommand, HelpDescribesTheInterface) {
    const CheckerRun run = runChecker({"--help"});
    EXPECT_EQ(run.status, 0);
    // These pieces of the help text are matched exactly, down to the two spaces after each exit
    // status.
    for (const char* text : {"--quiet", "FILE:LINE:", "cannot be taken", "ok with warnings",
                             "0  every file", "1  some file", "2  a usage error"}) {
        EXPECT_TRUE(run.out.contains(QLatin1String(text))) << text;
    }
}

// Without the double dash, the leading dash would make the name look like an option. The checker
// runs inside the tree's folder so that the bare name can be given; a full path would not start
// with a dash. The report repeats the name as it was given.
TEST_F(CheckCommand, FileNamesAfterDoubleDashAreFiles) {
    put(tree, "-quiz.csv", checkFixtures().front().bytes);
    const CheckerRun run = runChecker({"--", "-quiz.csv"}, tree.root());
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("-quiz.csv: ok (")));
}

}  // namespace

}  // namespace velmora
