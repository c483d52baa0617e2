// SPDX-License-Identifier: GPL-3.0-or-later
// What the built checker prints: nothing when its report cannot be written but a message and
// exit status 2, and texts from files and command lines shown, never obeyed by the terminal.
#include "support/hostiletexts.h"
#include "support/samples.h"
#include "support/testfilebuilder.h"
#include "support/toolrun.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora {

namespace {

const QString Checker = QStringLiteral(VELMORA_CHECK_PROGRAM);

class CheckOutput : public ::testing::TestWithParam<ReportOutput> {};

TEST_P(CheckOutput, AReportThatCannotBeWrittenExitsTwoWithAMessage) {
    QTemporaryDir folder;
    QFile test(folder.filePath("StateCapitals.csv"));
    ASSERT_TRUE(test.open(QIODevice::WriteOnly));
    test.write(StateCapitalsFile);
    test.close();

    for (const QStringList& arguments : {QStringList{test.fileName()}, QStringList{"--help"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ToolRun run =
            runTool(Checker, arguments, [&](QProcess& p) { GetParam().prepare(p, folder.path()); });
        expectReportOutcome(run, GetParam(), QStringLiteral("velmora-check"), true);
    }
}

INSTANTIATE_TEST_SUITE_P(Outputs, CheckOutput, ::testing::ValuesIn(ReportOutputs),
                         reportOutputName);

class CheckTerminal : public ::testing::TestWithParam<HostileText> {};

// The text as a test's name, inside the file, and as part of the file's own name.
TEST_P(CheckTerminal, ShowsTextsFromFilesAndNamesEscaped) {
    const HostileText& h = GetParam();
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("t") + QString::fromUtf8(h.text) + ".csv");
    QFile test(name);
    ASSERT_TRUE(test.open(QIODevice::WriteOnly));
    test.write(TestFileBuilder(QByteArray("T") + h.text).numbered(6));
    test.close();

    const ToolRun run = runTool(Checker, {name});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    const QString shown = QString::fromUtf8(h.shown);
    const QString shownName = folder.path() + "/t" + shown + ".csv";
    EXPECT_TRUE(run.out.startsWith(shownName + ": ok (test \"T" + shown + "\", 6 question records"))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(shownName + ":1: note:")) << run.out.toStdString();
    for (const QChar c : run.out) {
        EXPECT_TRUE(c == QLatin1Char('\n') ||
                    (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format &&
                     c.category() != QChar::Separator_Line))
            << "U+" << std::hex << int(c.unicode()) << " reached the terminal";
    }
    // On the error stream too: the file that cannot be read.
    const QString missing = folder.filePath(QStringLiteral("m") + QString::fromUtf8(h.text));
    const ToolRun bad = runTool(Checker, {missing});
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.err.contains("cannot read '" + folder.path() + "/m" + shown + "'"))
        << bad.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Texts, CheckTerminal, ::testing::ValuesIn(HostileTexts),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace

}  // namespace velmora
