// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"
#include "app/appearance.h"
#include "files/datafolders.h"
#include "support/printers.h"
#include "support/programprobe.h"
#include "support/scripted.h"
#include "support/scriptedprompt.h"
#include "support/temptree.h"
#include "support/testfilebuilder.h"
#include "support/velmoraprobe.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include "support/samples.h"

#include <gtest/gtest.h>

namespace velmora {

namespace {

// The whole program over a temporary drive c:.
class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() {
        // The locale is set before the start because the results file name checked below carries
        // the date and time in the American form, "3-15-2024" and "PM". QLocale::setDefault holds
        // for the whole process, so the destructor sets the C locale for later tests; it does not
        // bring back what was set before.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        program.start();
    }
    ~ProgramTest() override { QLocale::setDefault(QLocale::c()); }

    // Types into whichever box of the window has the focus, then Enter.
    static void typeLine(FormWindow& window, const QString& text) {
        // Enter looks the focus up again instead of reusing this box, so it goes to whatever has
        // the focus once the text is typed. A failed ASSERT here leaves only this helper; the
        // calling test goes on.
        QWidget* at = window.focusWidget();
        ASSERT_NE(at, nullptr);
        QTest::keyClicks(at, text);
        QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    }

    // Takes the test in the new-tests folder as "demo player" and waits for the end.
    void takeAsDemoPlayer(const QString& file) {
        // Nothing here picks an answer: once StartNext is pressed, the program runs to the end by
        // itself while events are processed, and the callers expect full marks. The order matters:
        // the menu item opens the chooser, and StartNext is pressed only when the click on the
        // file has set TestLoaded.
        Velmora& w = program.main();
        w.mnuOpenTestItem.Click();
        w.Text1[0].setText("demo player");
        w.Option6.setValue(true);
        LoadTestFile& chooser = VelmoraProbe::loadTestFile(w).get();
        ASSERT_TRUE(chooser.Dir1.setPath(QString::fromLatin1(NewTestFolder)));
        ASSERT_TRUE(chooser.File1.clickName(file));
        ASSERT_TRUE(VelmoraProbe::state(w).TestLoaded.isSet());
        w.StartNext.setValue(true);
        // The bound of 5000 rounds turns a test that never ends into a failure of the check below
        // instead of a hang.
        for (int i = 0; i < 5000 && VelmoraProbe::state(w).TestFinished == 0; ++i)
            QCoreApplication::processEvents();
        ASSERT_EQ(VelmoraProbe::state(w).TestFinished, 1);
    }

    // Members are built in this order and destroyed in reverse. The prompt uses said, and the
    // program uses the objects above it, so program stays last: it is made when they exist and is
    // gone before they are.
    TempTree tree;
    FixedClock clock;
    ScriptedRandom rng;
    RecordingEnd end;
    QStringList said;
    ScriptedPrompt prompt{said};
    Program program{tree.drives(), clock, rng, end, prompt};
};

// The desktop shows the program's icon for its windows, those made after the start too, and
// matches them to its menu entry.
TEST_F(ProgramTest, GivesTheWindowsTheProgramsIconAndDesktopEntry) {
    // The fixture has already started the program, so the main window is older than this call and
    // the creator's window is younger; the loop below checks both.
    setUpAppearance();
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("velmora"));
    program.main().mnuMakeTestItem.Click();
    ASSERT_TRUE(program.creator().isLoaded());
    // The pixels the build made for it show as the icon's file does, the menu entry's icon.
    const QImage file(QStringLiteral(VELMORA_ICON_FILE));
    ASSERT_FALSE(file.isNull());
    // Going through a pixmap and back gives the file's picture the image format that the icon's
    // pixmap yields. The raw bytes are compared below, and they would differ between formats even
    // for the same picture.
    const QImage wanted = QPixmap::fromImage(file).toImage();
    for (FormWindow* window : {&program.main().form(), &program.creator().get().form()}) {
        const QIcon icon = window->windowIcon();
        ASSERT_FALSE(icon.isNull());
        const QImage shown = icon.pixmap(256).toImage();
        ASSERT_EQ(shown.format(), wanted.format());
        ASSERT_EQ(shown.size(), QSize(256, 256));
        EXPECT_TRUE(QByteArrayView(shown.constBits(), shown.sizeInBytes()) ==
                    QByteArrayView(wanted.constBits(), wanted.sizeInBytes()))
            << "the icon's pixels differ from its file's";
    }
}

TEST_F(ProgramTest, MenusOpenTheOtherWindows) {
    EXPECT_TRUE(program.main().form().isVisible());
    program.main().mnuMakeTestItem.Click();
    ASSERT_TRUE(program.creator().isLoaded());
    EXPECT_TRUE(program.creator().get().form().isVisible());
    program.creator().get().mnuCombineTestsItem.Click();
    ASSERT_TRUE(ProgramProbe::combiner(program).isLoaded());
    EXPECT_TRUE(ProgramProbe::combiner(program).get().form().isVisible());
    EXPECT_TRUE(ProgramProbe::combiner(program).get().form().isEnabled());
    ProgramProbe::combiner(program).get().form().setShown(false);
    program.main().mnuCombineTestsItem.Click();
    EXPECT_TRUE(ProgramProbe::combiner(program).get().form().isVisible());
}

TEST_F(ProgramTest, CombineTestsOpenedAgainFromEitherMenuAfterDoneCanBeUsed) {
    program.main().mnuMakeTestItem.action()->trigger();
    MenuItem* menus[] = {&program.main().mnuCombineTestsItem,
                         &program.creator().get().mnuCombineTestsItem};
    for (MenuItem* menu : menus) {
        menu->action()->trigger();
        CombineTests& combine = ProgramProbe::combiner(program).get();
        ASSERT_TRUE(combine.form().isVisible());
        ASSERT_TRUE(combine.form().isEnabled());
        combine.TestName.setText("Empty");
        // One button does both steps: the first click loads and turns the caption to DONE, the
        // second finishes and hides the window.
        QTest::mouseClick(combine.DoneButton.widget(), Qt::LeftButton);  // "Load"
        ASSERT_EQ(combine.DoneButton.caption(), QStringLiteral("DONE"));
        QTest::mouseClick(combine.DoneButton.widget(), Qt::LeftButton);
        ASSERT_FALSE(combine.form().isVisible());

        menu->action()->trigger();
        EXPECT_TRUE(combine.form().isVisible());
        EXPECT_TRUE(combine.form().isEnabled());
        // It answers the user again: typing reaches the name box.
        QTest::keyClicks(combine.TestName.widget(), "Again");
        // An exact match also shows that the earlier "Empty" is gone from the box.
        EXPECT_EQ(combine.TestName.text(), QStringLiteral("Again"));
        combine.TestName.setText(QString());
        combine.form().setShown(false);
    }
}

TEST_F(ProgramTest, TestTypedInTheCreatorIsTakenAtOnce) {
    program.main().mnuMakeTestItem.Click();
    TestCreator& creator = program.creator().get();
    typeLine(creator.form(), "State Capitals");
    typeLine(creator.form(), "The Capital of :");
    const char* rows[][2] = {{"Alabama", "Montgomery"},    {"Alaska", "Juneau"},
                             {"Arizona", "Phoenix"},       {"Arkansas", "Little Rock"},
                             {"California", "Sacramento"}, {"Colorado", "Denver"}};
    // The common part of the questions was typed once, above. Enter after an answer has to store
    // the question and bring the focus back for the next row, or its text would land in the wrong
    // box.
    for (auto& row : rows) {
        typeLine(creator.form(), row[0]);
        typeLine(creator.form(), row[1]);
    }
    QTest::mouseClick(creator.Done.widget(), Qt::LeftButton);
    EXPECT_FALSE(creator.form().isVisible());
    EXPECT_EQ(tree.get("c:\\Test\\Tests\\NewTest\\StateCapitals.csv"), StateCapitalsFile);

    takeAsDemoPlayer("StateCapitals.csv");
    EXPECT_EQ(program.main().Label13.caption(), QStringLiteral("100 %"));
    EXPECT_TRUE(
        tree.exists("c:\\Test\\Tests\\Results\\StateCapitals_demo player_100 percent_"
                    "3-15-2024_2 05 09_PM_Results.csv"));
}

TEST_F(ProgramTest, CombinedTestIsTakenAtOnce) {
    auto put = [&](const QString& name, int from, int count) {
        TestFileBuilder file(name.toUtf8());
        // Numbering goes on from the given number: 4 questions from 1 give f1 to f4 and 3 from 5
        // give f5 to f7, so no two questions of the joined test are alike.
        file.nextNumber(from);
        for (int i = from; i < from + count; ++i) {
            file.question("s", "f" + QByteArray::number(i), "a" + QByteArray::number(i));
        }
        tree.put("c:\\Test\\Tests\\" + name + ".csv", file);
    };
    put("first", 1, 4);
    put("second", 5, 3);
    program.main().mnuCombineTestsItem.Click();
    CombineTests& combine = ProgramProbe::combiner(program).get();
    ASSERT_TRUE(combine.Dir1.setPath(QString::fromLatin1(TestsFolder)));
    ASSERT_TRUE(combine.File1.clickName("first.csv"));
    ASSERT_TRUE(combine.File1.clickName("second.csv"));
    combine.TestName.setText("Both");
    combine.DoneButton.setValue(true);
    EXPECT_EQ(combine.TotalQuestions.caption(), QStringLiteral("7"));

    takeAsDemoPlayer("Both.csv");
    // LastQuestion counts from zero: 4 + 3 = 7 questions end at 6, while CorrectCount is a plain
    // count.
    EXPECT_EQ(VelmoraProbe::state(program.main()).LastQuestion, 6);
    EXPECT_EQ(VelmoraProbe::state(program.main()).CorrectCount, 7);
}

}  // namespace

}  // namespace velmora
