// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/nativenames.h"
#include "shell/drivelist.h"
#include "shell/filelist.h"
#include "shell/folderlist.h"
#include "shell/listbox.h"
#include "support/datatreefixture.h"
#include "support/listclicks.h"

#include <QDir>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

namespace velmora {

namespace {

// Checks the folder, drive and file lists against a temporary tree addressed through drive-letter
// paths, and a plain list box on its own. Each fixture test prepares folders, files or a current
// folder where it needs them, gives the shared drive map to a list, then sets a path, drive or
// pattern and compares what the list reports. Change and Click are set to lambdas that count or
// record, which shows how often they ran and what the list already held at that moment.
class Lists : public DataTreeFixture {
protected:
    Lists() : DataTreeFixture(Folders::LeftToTheProgram, TempTree::Drives::WithOtherDrives) {}
    // The base class is built first, so tree exists when this reference is bound.
    DriveMap& drives = tree.drives();
};

TEST_F(Lists, FolderListSetsRunChangeOnlyWhenThePathChanges) {
    QDir(tree.root()).mkpath("Test/Tests/Sub");
    FolderList dir(drives);
    int changes = 0;
    dir.Change = [&] { ++changes; };
    EXPECT_TRUE(dir.setPath("c:\\Test\\Tests"));
    // A trailing backslash names the same folder: the call succeeds, the stored path has no
    // backslash at its end, and changes stays at 1.
    EXPECT_TRUE(dir.setPath("c:\\Test\\Tests\\"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(dir.path(), QStringLiteral("c:\\Test\\Tests"));
    // The entries are the chain from the root down to the current folder, followed by that
    // folder's own subfolders.
    EXPECT_EQ(dir.entries(),
              (QStringList{"c:\\", "c:\\Test", "c:\\Test\\Tests", "c:\\Test\\Tests\\Sub"}));
}

TEST_F(Lists, FolderListSetFailsForMissingFolderAndUnreadyDrive) {
    FolderList dir(drives);
    ASSERT_TRUE(dir.setPath("c:\\"));
    EXPECT_FALSE(dir.setPath("c:\\Missing"));
    EXPECT_FALSE(dir.setPath("e:\\"));
    EXPECT_FALSE(dir.setPath("e:"));
    // A refused path leaves the last good one in place.
    EXPECT_EQ(dir.path(), QStringLiteral("c:\\"));
}

TEST_F(Lists, BareDriveGoesToItsCurrentFolder) {
    tree.makeFolders("d:\\work");
    // A drive without a backslash means the folder recorded for it in the drive map, not its root.
    drives.setCurrentFolder("d:", "d:\\work");
    FolderList dir(drives);
    ASSERT_TRUE(dir.setPath("d:"));
    EXPECT_EQ(dir.path(), QStringLiteral("d:\\work"));
}

TEST_F(Lists, DoubleClickOnAnEntryMakesItThePath) {
    QDir(tree.root()).mkpath("Test");
    FolderList dir(drives);
    ASSERT_TRUE(dir.setPath("c:\\"));
    QString seen;
    dir.Change = [&] { seen = dir.path(); };
    auto* list = static_cast<QListWidget*>(dir.widget());
    emit list->itemActivated(list->item(1));
    EXPECT_EQ(seen, QStringLiteral("c:\\Test"));
}

TEST_F(Lists, DriveListChangesOnlyForAnotherKnownDrive) {
    DriveList drive(drives);
    int changes = 0;
    drive.Change = [&] { ++changes; };
    EXPECT_EQ(drive.drive(), QStringLiteral("c:"));
    EXPECT_TRUE(drive.setDrive("c:"));
    EXPECT_TRUE(drive.setDrive("D:"));
    // The drive list accepts e:, although the folder list refuses to open it.
    EXPECT_TRUE(drive.setDrive("e:"));
    EXPECT_FALSE(drive.setDrive("q:"));
    EXPECT_EQ(drive.drive(), QStringLiteral("e:"));
    // c: was already chosen and q: is unknown, so only D: and e: count.
    EXPECT_EQ(changes, 2);
}

TEST_F(Lists, FileListMatchesPatternWithoutRegardToCaseHiddenIncluded) {
    // The name dcsv ends in the right letters but has no dot, so it must fail the pattern.
    for (const char* name : {"a.csv", "B.CSV", ".hidden.csv", "c.txt", "dcsv"}) {
        tree.put(QStringLiteral("c:\\T\\") + name, "x");
    }
    // A folder whose name fits the pattern must stay out of the file names.
    QDir(tree.real("c:\\T")).mkpath("folder.csv");
    FileList files(drives);
    files.setPattern("*.csv");
    ASSERT_TRUE(files.setPath("c:\\T\\"));
    EXPECT_EQ(files.path(), QStringLiteral("c:\\T"));
    EXPECT_EQ(files.names(), (QStringList{".hidden.csv", "a.csv", "B.CSV"}));
    QString clicked;
    files.Click = [&] { clicked = files.fileName(); };
    EXPECT_TRUE(files.clickName("B.CSV"));
    EXPECT_EQ(clicked, QStringLiteral("B.CSV"));
    // A pattern that is more than an ending, the lists' own before one is set.
    files.setPattern("*.*");
    files.refresh();
    EXPECT_EQ(files.names(), (QStringList{".hidden.csv", "a.csv", "B.CSV", "c.txt"}));
    // The question mark stands for exactly one character, which rules out .hidden.csv, and c.txt
    // fails on the letter after the dot.
    files.setPattern("?.c*");
    files.refresh();
    EXPECT_EQ(files.names(), (QStringList{"a.csv", "B.CSV"}));
    EXPECT_FALSE(files.setPath("c:\\Nowhere"));
}

TEST_F(Lists, ClickDoubleClickAndEnterEachPickAFileOnce) {
    tree.put("c:\\T\\a.csv", "x");
    tree.put("c:\\T\\b.csv", "x");
    for (Gesture g : {Gesture::Click, Gesture::DoubleClick, Gesture::Enter}) {
        QWidget window;
        FileList files(drives);
        files.widget()->setParent(&window);
        files.widget()->resize(200, 200);
        window.show();
        files.setPattern("*.csv");
        ASSERT_TRUE(files.setPath("c:\\T"));
        // A list rather than a single string, so that a double click reported twice would show as
        // two picks.
        QStringList picks;
        files.Click = [&] { picks << files.fileName(); };
        ASSERT_TRUE(pickEntry(static_cast<QListWidget*>(files.widget()), "b.csv", g));
        EXPECT_EQ(picks, QStringList{"b.csv"}) << gestureName(g);
    }
}

TEST_F(Lists, ListsShowWhatIsThere) {
    QDir(tree.root()).mkpath("T/real");
    const QString real = tree.real("c:\\T");
    // A link to a device is not a regular file, and the next one leads nowhere; neither may be
    // listed.
    ASSERT_EQ(symlink("/dev/zero", QFile::encodeName(real + "/x.csv")), 0);
    ASSERT_EQ(symlink("/nowhere", QFile::encodeName(real + "/dangling.csv")), 0);
    // Relative targets are resolved from the link's own folder, so this one counts as a folder and
    // alias.csv as a file once plain.csv is written.
    ASSERT_EQ(symlink("real", QFile::encodeName(real + "/linked")), 0);
    ASSERT_EQ(symlink("plain.csv", QFile::encodeName(real + "/alias.csv")), 0);
    tree.put("c:\\T\\plain.csv", "x");
    // The byte E7 is not valid UTF-8 here. The literal is split because the a after it would be
    // read as another hex digit.
    tree.putRawName("c:\\T",
                    "Fran\xe7"
                    "ais.csv",
                    "raw");

    FolderList dir(drives);
    ASSERT_TRUE(dir.setPath("c:\\T"));
    EXPECT_EQ(dir.entries(), (QStringList{"c:\\", "c:\\T", "c:\\T\\linked", "c:\\T\\real"}));

    FileList files(drives);
    files.setPattern("*.csv");
    ASSERT_TRUE(files.setPath("c:\\T"));
    const QString shown = QStringLiteral("Fran\uFFFDais.csv");
    EXPECT_EQ(files.names(), (QStringList{"alias.csv", shown, "plain.csv"}));
    QString picked;
    files.Click = [&] { picked = files.fileName(); };
    files.widget()->resize(200, 200);
    files.widget()->show();
    ASSERT_TRUE(pickEntry(static_cast<QListWidget*>(files.widget()), shown, Gesture::Click));
    // The list shows a replacement character, yet the picked name must still turn back into the
    // exact bytes on disk.
    EXPECT_EQ(encodeNativeName(picked), QByteArray("Fran\xe7"
                                                   "ais.csv"));
}

TEST(ListBox, SetItemAppendsAtCountAndTextSelects) {
    ListBox list;
    list.setItem(0, "one");
    list.setItem(1, "two");
    // An index below the count replaces that entry, while one equal to the count appends, so three
    // calls leave two entries.
    list.setItem(0, "uno");
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(list.text(), QString());
    list.setText("two");
    EXPECT_EQ(list.listIndex(), 1);
    EXPECT_EQ(list.text(), QStringLiteral("two"));
    list.removeItem(0);
    EXPECT_EQ(list.item(0), QStringLiteral("two"));
    list.clear();
    EXPECT_EQ(list.count(), 0);
}

}  // namespace

}  // namespace velmora
