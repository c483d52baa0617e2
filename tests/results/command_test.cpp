// SPDX-License-Identifier: GPL-3.0-or-later
// The built velmora-results as a teacher runs it: what reaches its standard output and error,
// and its exit status, when the output fails, when files hold texts a terminal would obey,
// and when a folder cannot be read.
#include "resultsfixture.h"
#include "support/hostiletexts.h"
#include "support/toolrun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace velmora {

namespace {

const QString Program = QStringLiteral(VELMORA_RESULTS_PROGRAM);
const QString Stamp = QStringLiteral("3-15-2024_2 05 09_PM");

QString put(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
    return path;
}

class ResultsOutput : public ::testing::TestWithParam<ReportOutput> {};

TEST_P(ResultsOutput, AReportThatCannotBeWrittenExitsTwoWithAMessage) {
    QTemporaryDir folder;
    const QString file = put(folder.filePath("T_Ann_Results.csv"),
                             crlf(block("Ann", Stamp, "T", {true, false})).toUtf8());
    for (const QStringList& arguments : {QStringList{file}, QStringList{"--help"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ToolRun run =
            runTool(Program, arguments, [&](QProcess& p) { GetParam().prepare(p, folder.path()); });
        expectReportOutcome(run, GetParam(), QStringLiteral("velmora-results"), true);
    }
}

INSTANTIATE_TEST_SUITE_P(Outputs, ResultsOutput, ::testing::ValuesIn(ReportOutputs),
                         reportOutputName);

class ResultsTerminal : public ::testing::TestWithParam<HostileText> {};

// The text as a student's name, a test's title and a question, in the name of a file that is
// reported on the error stream, and as the student and test asked for.
TEST_P(ResultsTerminal, ShowsTextsFromFilesEscaped) {
    const HostileText& h = GetParam();
    const QString text = QString::fromUtf8(h.text);
    const QString shown = QString::fromUtf8(h.shown);
    QTemporaryDir folder;
    QStringList lines =
        block(QStringLiteral("Ann ") + text, Stamp, QStringLiteral("T") + text, {true, false});
    lines[3].replace(QStringLiteral(",q2,"), QStringLiteral(",q") + text + QStringLiteral(","));
    put(folder.filePath("T_Ann_Results.csv"), crlf(lines).toUtf8());
    // Cut off before its EOR line: reported by its name.
    put(folder.filePath(QStringLiteral("x") + text + "_Results.csv"),
        crlf(lines.mid(0, 3)).toUtf8());

    // And as the student and the test asked for, which no attempt matches.
    const ToolRun none =
        runTool(Program, {folder.path(), "--student", "Zed" + text, "--test", "U" + text});
    EXPECT_TRUE(none.err.contains("student \"Zed" + shown + "\"")) << none.err.toStdString();
    EXPECT_TRUE(none.err.contains("test \"U" + shown + "\"")) << none.err.toStdString();

    const ToolRun run = runTool(Program, {folder.path()});
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Test \"T") + shown + "\": 1 attempt"))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("  Ann ") + shown + "  ")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("  s q") + shown)) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(folder.path() + "/x" + shown + "_Results.csv:1: a block cut off"))
        << run.err.toStdString();
    for (const QString& printed : {run.out, run.err, none.err}) {
        for (const QChar c : printed) {
            EXPECT_TRUE(c == QLatin1Char('\n') || (c.category() != QChar::Other_Control &&
                                                   c.category() != QChar::Other_Format))
                << "U+" << std::hex << int(c.unicode()) << " reached the terminal";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ResultsTerminal, ::testing::ValuesIn(HostileTexts),
                         [](const auto& info) { return std::string(info.param.what); });

// A folder that cannot be read, given or met while searching, is told by its name and the
// system's reason, and counts as input not read. Run as the user nobody when the tests run
// as root, for whom no folder is unreadable.
TEST(ResultsFolders, AFolderThatCannotBeReadIsToldAndCounts) {
    QTemporaryDir scratch;
    const auto everybody = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                           QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(scratch.path(), everybody));
    // The build folder may lie below a folder only its owner can enter.
    const QString program = scratch.filePath("velmora-results");
    ASSERT_TRUE(QFile::copy(Program, program));
    ASSERT_TRUE(QFile::setPermissions(program, everybody));
    const QString results = scratch.filePath("Results");
    put(results + "/T_Ann_Results.csv", crlf(block("Ann", Stamp, "T", {true})).toUtf8());
    const QString closed = results + "/closed";
    put(closed + "/T_Ben_Results.csv", crlf(block("Ben", Stamp, "T", {true})).toUtf8());
    const QString unreadable =
        put(results + "/other/T_Cy_Results.csv", crlf(block("Cy", Stamp, "T", {true})).toUtf8());
    for (const QString& f : {results, results + "/other"}) QFile::setPermissions(f, everybody);
    QFile::setPermissions(results + "/T_Ann_Results.csv", everybody);
    ASSERT_TRUE(QFile::setPermissions(closed, QFile::Permissions()));
    ASSERT_TRUE(QFile::setPermissions(unreadable, QFile::WriteOwner));

    const bool root = ::geteuid() == 0;
    std::cout << "[ fault    ] folders without read access, read as "
              << (root ? "the user nobody" : "this user") << std::endl;
    const auto asUser = [root](QProcess& p) {
        if (root) {
            p.setChildProcessModifier([] {
                if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(77);
            });
        }
    };
    struct Case {
        QStringList arguments;
        int status;
        QStringList told;
    };
    const Case cases[] = {
        {{results},
         1,
         {closed + ": cannot be read: Permission denied",
          unreadable + ": cannot be read: Permission denied"}},
        {{closed}, 2, {closed + ": cannot be read: Permission denied"}},
        {{results + "/T_Ann_Results.csv", unreadable},
         1,
         {unreadable + ": cannot be read: Permission denied"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ToolRun run = runTool(program, c.arguments, asUser);
        if (run.status == 77) GTEST_SKIP() << "cannot become the user nobody here";
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        for (const QString& told : c.told) {
            EXPECT_TRUE(run.err.contains(told)) << run.err.toStdString();
        }
        EXPECT_EQ(run.out.contains("Ann"), c.status == 1) << run.out.toStdString();
    }
    QFile::setPermissions(closed, everybody);
}

}  // namespace

}  // namespace velmora
