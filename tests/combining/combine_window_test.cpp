// SPDX-License-Identifier: GPL-3.0-or-later
// The window itself: its layout, the drive, folder and file lists, and its states.
#include "combinefixture.h"

#include "shell/colours.h"
#include "support/listclicks.h"

#include <QApplication>
#include <QDir>

namespace velmora {

namespace {

// Gives the window tests two files whose sizes tell them apart, so a total of 3, 10 or 13 shows
// which of them were combined. Tests that need other files add them before they open the window.
class CombineWindow : public CombineFixture {
protected:
    CombineWindow() {
        putTest("ten.csv", sampleQuestions("ten", 10));
        putTest("three.csv", sampleQuestions("three", 3));
    }
};

TEST_F(CombineWindow, NotesKeepTheirSpacesAndTabOrderIsTheGivenOne) {
    CombineTests& w = open();
    EXPECT_EQ(w.form().windowTitle(), QStringLiteral("Combine Tests"));
    EXPECT_EQ(w.Label4.caption(),
              QStringLiteral("( saved in \"c:\\Test\\Tests\\NewTest\" folder )"));
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("( characters not allowed:   \\/:*?\"<>|   )"));
    // The character note reaches past the window's right edge.
    EXPECT_GT(w.Label7.widget()->geometry().right(), w.form().client()->width());

    const std::vector<Control*> order{&w.TestName,   &w.File1,      &w.Dir1,          &w.Drive1,
                                      &w.DoneButton, &w.TestsAdded, &w.RemoveSelected};
    std::vector<Control*> seen;
    QWidget* at = w.TestName.widget();
    // Follows Qt's focus chain from the name box and notes the listed controls as they come by;
    // other widgets in the chain are passed over. The chain is a ring, so the limit of 200 steps
    // ends the walk if a control never turns up, and the shorter list then fails the comparison.
    for (int step = 0; step < 200 && seen.size() < order.size();
         ++step, at = at->nextInFocusChain()) {
        for (Control* c : order) {
            if (c->widget() == at) seen.push_back(c);
        }
    }
    EXPECT_EQ(seen, order);
}

TEST_F(CombineWindow, LoadStartsAtTheDataFolderWithTheNameBoxGreen) {
    CombineTests& w = open();
    EXPECT_EQ(w.Dir1.path(), QStringLiteral("c:\\Test"));
    EXPECT_EQ(w.File1.path(), QStringLiteral("c:\\Test"));
    EXPECT_EQ(w.File1.pattern(), QStringLiteral("*.csv"));
    EXPECT_EQ(w.TestName.backColor(), Colours::green());
    // TestNameColor is the colour the box returns to at the first key press. Were it green as
    // well, the check after the key press would prove nothing.
    EXPECT_NE(w.TestNameColor, Colours::green());
    expectCollecting(w, {});

    QTest::keyClicks(w.TestName.widget(), "Q");
    EXPECT_EQ(w.TestName.backColor(), w.TestNameColor);
}

TEST_F(CombineWindow, RemoveSelectedWithNothingSelectedDoesNothing) {
    CombineTests& w = open();
    pick(w, {"ten.csv", "three.csv"});
    click(w.RemoveSelected);
    expectCollecting(w, {"c:\\Test\\Tests\\ten.csv", "c:\\Test\\Tests\\three.csv"});
}

TEST_F(CombineWindow, EachGestureOnAFileAddsItOnce) {
    // A double click contains a single one, so a list that acted on both would add the file twice
    // and the total would read 6. Each gesture is carried through to a finished combination.
    for (Gesture g : {Gesture::Click, Gesture::DoubleClick, Gesture::Enter}) {
        CombineTests& w = open();
        ASSERT_TRUE(w.Dir1.setPath(QStringLiteral("c:\\Test\\Tests")));
        ASSERT_TRUE(pickEntry(static_cast<QListWidget*>(w.File1.widget()), "three.csv", g));
        EXPECT_EQ(w.TestsAdded.items().items(), QStringList{"c:\\Test\\Tests\\three.csv"})
            << gestureName(g);
        w.TestName.setText("Once");
        click(w.DoneButton);
        EXPECT_EQ(w.TotalQuestions.caption(), QStringLiteral("3")) << gestureName(g);
        click(w.DoneButton);  // "DONE"
    }
}

TEST_F(CombineWindow, AfterARemovalNothingIsSelectedSoASecondPressRemovesNothing) {
    putTest("a.csv", sampleQuestions("a", 6));
    putTest("b.csv", sampleQuestions("b", 6));
    putTest("c.csv", sampleQuestions("c", 6));
    CombineTests& w = open();
    pick(w, {"a.csv", "b.csv", "c.csv"});
    auto* added = static_cast<QListWidget*>(w.TestsAdded.widget());
    // The last of three entries is selected. If the selection moved to a neighbour after the
    // removal, the second press would take out b.csv too.
    ASSERT_TRUE(pickEntry(added, "c:\\Test\\Tests\\c.csv", Gesture::Click));
    ASSERT_EQ(w.TestsAdded.listIndex(), 2);
    click(w.RemoveSelected);
    EXPECT_EQ(w.TestsAdded.listIndex(), -1);
    EXPECT_EQ(w.TestsAdded.text(), QString());
    click(w.RemoveSelected);
    expectCollecting(w, {"c:\\Test\\Tests\\a.csv", "c:\\Test\\Tests\\b.csv"});
}

TEST_F(CombineWindow, AFileNamedInAnotherEncodingIsListedPickedAndCombined) {
    // The byte E7 is a letter in Windows-1252 but is not valid UTF-8 here. The literal is split
    // because a hex escape runs on over hex digits and would swallow the "a" that follows.
    tree.putRawName("c:\\Test\\Tests",
                    "Fran\xe7"
                    "ais.csv",
                    TestFileBuilder("Old").questions(sampleQuestions("old", 6)));
    CombineTests& w = open();
    ASSERT_TRUE(w.Dir1.setPath(QStringLiteral("c:\\Test\\Tests")));
    // U+FFFD stands in the shown name for the byte that could not be decoded. That name no longer
    // says which byte it was, yet picking it must still lead to the real file.
    const QString shown = QStringLiteral("Fran\uFFFDais.csv");
    ASSERT_TRUE(pickEntry(static_cast<QListWidget*>(w.File1.widget()), shown, Gesture::Click));
    ASSERT_EQ(w.TestsAdded.count(), 1);
    EXPECT_EQ(static_cast<QListWidget*>(w.TestsAdded.widget())->item(0)->text(),
              "c:\\Test\\Tests\\" + shown);
    w.TestName.setText("Joined");
    click(w.DoneButton);
    EXPECT_EQ(written("Joined"),
              TestFileBuilder("Joined").questions(renumbered(sampleQuestions("old", 6))).bytes());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(CombineWindow, AFileAtADriveRootIsListedWithTheAddedBackslash) {
    tree.put("c:\\root.csv", TestFileBuilder("root").questions(sampleQuestions("root", 6)));
    CombineTests& w = open();
    ASSERT_TRUE(w.Dir1.setPath("c:\\"));
    ASSERT_TRUE(w.File1.clickName("root.csv"));
    EXPECT_EQ(w.TestsAdded.item(0), QStringLiteral("c:\\\\root.csv"));
    w.TestName.setText("Root");
    click(w.DoneButton);
    EXPECT_EQ(w.TotalQuestions.caption(), QStringLiteral("6"));
}

TEST_F(CombineWindow, AnotherKeepsTheFolderAndStartsAFreshCombination) {
    CombineTests& w = open();
    // hasFocus is true only in the active window, so the focus check below would fail if the
    // window were not active yet.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.form()));
    pick(w, {"ten.csv"});
    w.TestName.setText("First");
    click(w.DoneButton);
    ASSERT_EQ(w.RemoveSelected.caption(), QStringLiteral("Another?"));
    // Moves the focus off the name box, so that finding it there afterwards is the work of
    // "Another?".
    w.File1.setFocus();

    click(w.RemoveSelected);
    expectCollecting(w, {});
    EXPECT_TRUE(w.form().isVisible());
    EXPECT_EQ(w.Dir1.path(), QStringLiteral("c:\\Test\\Tests"));
    EXPECT_EQ(w.TestName.text(), QString());
    EXPECT_EQ(w.TestName.backColor(), Colours::green());
    EXPECT_TRUE(w.TestName.hasFocus());

    // The next combination holds only its own questions.
    ASSERT_TRUE(w.File1.clickName("three.csv"));
    w.TestName.setText("Second");
    click(w.DoneButton);
    EXPECT_EQ(written("Second"), combined("Second", {"three.csv"}));
}

TEST_F(CombineWindow, DoneHidesAndReopeningShowsTheResetWindowAtTheDataFolder) {
    CombineTests& w = open();
    pick(w, {"ten.csv"});
    w.TestName.setText("First");
    click(w.DoneButton);
    click(w.DoneButton);  // "DONE"
    EXPECT_FALSE(w.form().isVisible());
    EXPECT_FALSE(w.form().isEnabled());

    CombineTests& again = open();
    // "DONE" keeps the window object and only hides it, so w stays usable after the second open(),
    // and old entries would reappear if they were not reset.
    EXPECT_EQ(&again, &w);
    EXPECT_TRUE(w.form().isVisible());
    EXPECT_TRUE(w.form().isEnabled());
    expectCollecting(w, {});
    EXPECT_EQ(w.Dir1.path(), QStringLiteral("c:\\Test"));
    EXPECT_EQ(w.File1.path(), QStringLiteral("c:\\Test"));
    EXPECT_EQ(w.TestName.text(), QString());
    // The reopened box has its usual colour, unlike on a first opening or after "Another?", where
    // it is green.
    EXPECT_EQ(w.TestName.backColor(), w.TestNameColor);

    pick(w, {"three.csv"});
    w.TestName.setText("Second");
    click(w.DoneButton);
    EXPECT_EQ(written("Second"), combined("Second", {"three.csv"}));
}

TEST_F(CombineWindow, CloseButtonDiscardsTheWindowAndTheNextOpeningIsFresh) {
    CombineTests& w = open();
    pick(w, {"ten.csv"});
    w.TestName.setText("First");
    click(w.DoneButton);
    w.form().close();
    // Closing unloads the window, whereas "DONE" keeps it. From here on w is not used, as the
    // window it refers to has been discarded.
    EXPECT_FALSE(slot.isLoaded());
    QCoreApplication::processEvents();

    CombineTests& fresh = open();
    expectCollecting(fresh, {});
    EXPECT_EQ(fresh.Dir1.path(), QStringLiteral("c:\\Test"));
    EXPECT_EQ(fresh.TestName.backColor(), Colours::green());
}

TEST_F(CombineWindow, DriveChangesOpenEachDriveAndAnUnreadyOneFallsBackToCRoot) {
    tree.makeFolders("d:\\Quiz");
    // Both drives get a current folder before the window opens, so the test can show that d:
    // follows its own and c: does not.
    tree.drives().setCurrentFolder("d:", "d:\\Quiz");
    tree.drives().setCurrentFolder("c:", "c:\\Test\\Tests");
    CombineTests& w = open();

    ASSERT_TRUE(w.Drive1.setDrive("d:"));
    EXPECT_EQ(w.Dir1.path(), QStringLiteral("d:\\Quiz"));
    EXPECT_EQ(w.File1.path(), QStringLiteral("d:\\Quiz"));

    // Drive c: opens at its root, not at its current folder.
    ASSERT_TRUE(w.Drive1.setDrive("c:"));
    EXPECT_EQ(w.Dir1.path(), QStringLiteral("c:\\"));

    ASSERT_TRUE(w.Drive1.setDrive("d:"));
    // d: is chosen first so that falling back to c: is a visible change; coming from c:, it would
    // look the same as staying put. setDrive still returns true for the drive that is not ready.
    ASSERT_TRUE(w.Drive1.setDrive("e:"));
    EXPECT_EQ(w.Drive1.drive(), QStringLiteral("c:"));
    EXPECT_EQ(w.Dir1.path(), QStringLiteral("c:\\"));
    EXPECT_EQ(w.File1.path(), QStringLiteral("c:\\"));
}

TEST_F(CombineWindow, WhenEvenCCannotBeReadTheListsStayWhereTheyAre) {
    CombineTests& w = open();
    ASSERT_TRUE(w.Drive1.setDrive("d:"));
    ASSERT_EQ(w.Dir1.path(), QStringLiteral("d:\\"));
    // With the whole tree gone, c: cannot be read either, so the fallback from e: has nowhere to
    // go and the lists must keep showing d:.
    ASSERT_TRUE(QDir(tree.root()).removeRecursively());

    ASSERT_TRUE(w.Drive1.setDrive("e:"));
    EXPECT_EQ(w.Dir1.path(), QStringLiteral("d:\\"));
    EXPECT_EQ(w.File1.path(), QStringLiteral("d:\\"));
}

}  // namespace

}  // namespace velmora
