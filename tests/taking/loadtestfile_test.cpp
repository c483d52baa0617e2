// SPDX-License-Identifier: GPL-3.0-or-later
#include "taking/loadtestfile.h"
#include "support/datatreefixture.h"
#include "support/listclicks.h"
#include "support/printers.h"
#include "support/velmoraprobe.h"
#include "velmorafixture.h"

#include <QDir>

#include <gtest/gtest.h>

namespace velmora {

namespace {

// A chooser over three drives: c: (the temporary home), d: (ready) and e: (not ready).
class Chooser : public DataTreeFixture {
protected:
    // The base class builds the temporary tree first, so `drives` can refer to it by the time the
    // chooser is made. The callback runs only on a later file click, when `chooser` is set.
    Chooser() : DataTreeFixture(Folders::Made, TempTree::Drives::WithOtherDrives) {
        chooser = std::make_unique<LoadTestFile>(drives, [this] {
            loads.push_back({chooser->form().isVisible(), chooser->form().isEnabled(),
                             chooser->Dir1.path(), chooser->File1.fileName()});
        });
        chooser->Form_Load();
        chooser->form().setShown(true);
    }
    // What the chooser looked like at the moment it called the loader. Reading it after the click
    // could not tell whether hiding came before or after the call.
    struct Load {
        bool shown, enabled;
        QString folder, file;
    };
    // The chooser works on this same drive map, so a current folder set by a test is the one it
    // opens. It is declared before the chooser, which takes it as an argument.
    DriveMap& drives = tree.drives();
    std::unique_ptr<LoadTestFile> chooser;
    std::vector<Load> loads;
};

TEST_F(Chooser, StartsAtTheTestsFolderListingCsvFiles) {
    EXPECT_EQ(chooser->form().windowTitle(), QStringLiteral("Load Test File"));
    EXPECT_EQ(chooser->Dir1.path(), QStringLiteral("c:\\Test\\Tests"));
    // The same folder as Dir1's path, but with a closing backslash, so a file name can be added
    // directly.
    EXPECT_EQ(chooser->testlocation, QStringLiteral("c:\\Test\\Tests\\"));
    EXPECT_EQ(chooser->File1.path(), QStringLiteral("c:\\Test\\Tests"));
    EXPECT_EQ(chooser->Label1.caption(), QStringLiteral("Test File Listings (*.csv)"));
}

TEST_F(Chooser, DrivesOpenWhereTheyShould) {
    tree.makeFolders("d:\\work");
    // Drive d: has a current folder of its own and opens there, while c: opens at its root in
    // spite of the tests folder shown before.
    drives.setCurrentFolder("d:", "d:\\work");
    tree.put("c:\\root.csv", "x");
    struct Case {
        const char* drive;
        const char* folder;
    };
    // The order matters: e: is not ready, so choosing it falls back to c:\, and the checks after
    // the loop see the drive box back at c: with the root's files listed.
    for (const Case& c : {Case{"d:", "d:\\work"}, Case{"c:", "c:\\"}, Case{"e:", "c:\\"}}) {
        ASSERT_TRUE(chooser->Drive1.setDrive(c.drive));
        EXPECT_EQ(chooser->Dir1.path(), QString::fromUtf8(c.folder)) << c.drive;
        EXPECT_EQ(chooser->File1.path(), chooser->Dir1.path());
    }
    EXPECT_EQ(chooser->Drive1.drive(), QStringLiteral("c:"));
    EXPECT_EQ(chooser->File1.names(), QStringList{"root.csv"});
}

TEST_F(Chooser, TestFileHidesAndDisablesTheChooserBeforeTheLoaderRuns) {
    tree.put("c:\\Test\\Tests\\good.csv", TestFileBuilder("T"));
    tree.put("c:\\Test\\Tests\\bad.csv", TestFileBuilder("T").firstField("bot").noEnd());
    chooser->File1.refresh();
    // The bad file is clicked first because the good one hides the chooser. The loader is called
    // for both, but only a file with the right first field makes the chooser hide and disable
    // itself beforehand.
    ASSERT_TRUE(chooser->File1.clickName("bad.csv"));
    ASSERT_TRUE(chooser->File1.clickName("good.csv"));
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_TRUE(loads[0].shown);
    EXPECT_TRUE(loads[0].enabled);
    EXPECT_FALSE(loads[1].shown);
    EXPECT_FALSE(loads[1].enabled);
    EXPECT_EQ(loads[1].folder, QStringLiteral("c:\\Test\\Tests"));
    EXPECT_EQ(loads[1].file, QStringLiteral("good.csv"));
}

TEST_F(Chooser, EachGestureOnAFileReachesTheLoaderOnce) {
    tree.put("c:\\Test\\Tests\\good.csv", TestFileBuilder("T"));
    tree.put("c:\\Test\\Tests\\bad.csv", TestFileBuilder("T").firstField("bot").noEnd());
    chooser->File1.refresh();
    auto* files = static_cast<QListWidget*>(chooser->File1.widget());
    for (const char* file : {"bad.csv", "good.csv"}) {
        for (Gesture g : {Gesture::Click, Gesture::DoubleClick, Gesture::Enter}) {
            // The good file hid and disabled the chooser in the round before, so each gesture
            // starts with it shown, enabled and with no loads noted.
            loads.clear();
            chooser->form().setShown(true);
            chooser->form().setEnabled(true);
            ASSERT_TRUE(pickEntry(files, file, g));
            // A double click also contains a single click, and must still lead to one load, not
            // two.
            ASSERT_EQ(loads.size(), 1u) << file << " " << gestureName(g);
            EXPECT_EQ(loads[0].file, QString::fromUtf8(file));
        }
    }
}

using ChooserInMain = VelmoraFixture;

TEST_F(ChooserInMain, ATestNamedInAnotherEncodingIsListedAndLoads) {
    // The byte E7 alone is not valid UTF-8. The name is written as two literals because the a
    // after it is a hexadecimal digit and would be read as part of the escape.
    tree.putRawName("c:\\Test\\Tests",
                    "Fran\xe7"
                    "ais.csv",
                    numberedTestFile(6, "Francais"));
    w->mnuOpenTestItem.action()->trigger();
    LoadTestFile& chooser = VelmoraProbe::loadTestFile(*w).get();
    // The list shows the replacement character for the byte it cannot decode. The entry must still
    // open the file under its real name, which the shown text no longer holds.
    const QString shown = QStringLiteral("Fran\uFFFDais.csv");
    EXPECT_EQ(chooser.File1.names(), QStringList{shown});
    ASSERT_TRUE(
        pickEntry(static_cast<QListWidget*>(chooser.File1.widget()), shown, Gesture::Click));
    EXPECT_FALSE(chooser.form().isVisible());
    EXPECT_FALSE(end.ended);
    EXPECT_TRUE(VelmoraProbe::state(*w).TestLoaded.isSet());
    EXPECT_EQ(w->Label5.caption(), QStringLiteral("Francais"));
    EXPECT_EQ(VelmoraProbe::state(*w).LastQuestion, 5);
}

TEST_F(ChooserInMain, KeepsItsFolderWhileHiddenAndStartsAfreshAfterItsCloseButton) {
    tree.makeFolders("c:\\Test\\Tests\\NewTest");
    pick(numberedTestFile(6), "c:\\Test\\Tests\\NewTest");
    // A successful load only hides the chooser, so its folder is still there when the menu opens
    // it again.
    EXPECT_FALSE(VelmoraProbe::loadTestFile(*w).get().form().isVisible());
    w->mnuOpenTestItem.Click();
    EXPECT_TRUE(VelmoraProbe::loadTestFile(*w).get().form().isVisible());
    EXPECT_TRUE(VelmoraProbe::loadTestFile(*w).get().form().isEnabled());
    EXPECT_EQ(VelmoraProbe::loadTestFile(*w).get().Dir1.path(),
              QStringLiteral("c:\\Test\\Tests\\NewTest"));
    VelmoraProbe::loadTestFile(*w).get().form().close();
    // The event loop gets a turn so that whatever the close left queued is done before the chooser
    // is opened again.
    QCoreApplication::processEvents();
    w->mnuOpenTestItem.Click();
    EXPECT_EQ(VelmoraProbe::loadTestFile(*w).get().Dir1.path(), QStringLiteral("c:\\Test\\Tests"));
}

TEST_F(ChooserInMain, NoTestFileLeavesTheChooserOpenAndEndsTheProgram) {
    pick(TestFileBuilder("T").firstField("bot"));
    EXPECT_TRUE(end.ended);
    // A file that is no test leaves the chooser on the screen, unlike a good one, which hides it
    // before the loader runs.
    EXPECT_TRUE(VelmoraProbe::loadTestFile(*w).get().form().isVisible());
}

TEST_F(ChooserInMain, TakeTestWithoutALoadedTestKeepsNameAndOrder) {
    typeName("Jane");
    w->Option6.setValue(true);
    // Opening the chooser by itself must not reset the window: only the file is still to be
    // chosen.
    w->mnuOpenTestItem.Click();
    EXPECT_EQ(w->Text1[0].text(), QStringLiteral("Jane"));
    EXPECT_TRUE(VelmoraProbe::state(*w).OrderChosen.isSet());
}

}  // namespace

}  // namespace velmora
