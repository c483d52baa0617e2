// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-editor [--row N] [FILE]: the question a caller such as the class window names is
// the one shown, and arguments that name none are refused before any window opens.
#include "editorfixture.h"

#include <QProcess>

namespace velmora {
namespace {

TEST(EditorProgram, RefusesArgumentsThatNameNoQuestion) {
    const QStringList cases[] = {
        {QStringLiteral("--row")},
        {QStringLiteral("--row"), QStringLiteral("0"), QStringLiteral("t.csv")},
        {QStringLiteral("--row"), QStringLiteral("x"), QStringLiteral("t.csv")},
        {QStringLiteral("--row"), QStringLiteral("3")},
        {QStringLiteral("a.csv"), QStringLiteral("b.csv")},
        {QStringLiteral("--frob"), QStringLiteral("t.csv")},
    };
    for (const QStringList& args : cases) {
        QProcess p;
        p.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        p.start(QStringLiteral(VELMORA_EDITOR_PROGRAM), args);
        ASSERT_TRUE(p.waitForFinished(30000)) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(p.exitCode(), 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(p.readAllStandardError().contains("Usage: velmora-editor [--row N]"))
            << args.join(QLatin1Char(' ')).toStdString();
    }
}

class EditorRows : public EditorFixture {};

TEST_F(EditorRows, ShowQuestionMakesTheQuestionCellOfTheRowCurrent) {
    ASSERT_TRUE(editor->openFile(putTest("Six.csv", 6)));
    editor->showQuestion(4);
    EXPECT_EQ(table()->currentIndex().row(), 4);
    EXPECT_EQ(table()->currentIndex().column(), int(QuestionColumn));
    EXPECT_EQ(focused(), table());
    EXPECT_EQ(cell(4, QuestionColumn), QStringLiteral("f5"));
}

}  // namespace
}  // namespace velmora
