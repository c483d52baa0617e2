// SPDX-License-Identifier: GPL-3.0-or-later
// A folder read once for the folder list and the file list that one change moves there, and
// read afresh whenever it may have changed.
#include "shell/folderread.h"
#include "shell/filelist.h"
#include "shell/folderlist.h"
#include "support/datatreefixture.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace velmora {

namespace {

// Setting the path of dir runs its Change, which passes the new path on to files, so a single
// setPath() moves both lists within one event. The tests then alter the folder on disk, with or
// without a turn of the event loop in between, and check what each list shows.
class FolderRead : public DataTreeFixture {
protected:
    FolderRead() : DataTreeFixture(Folders::LeftToTheProgram), dir(drives), files(drives) {
        files.setPattern("*.csv");
        dir.Change = [this] { (void)files.setPath(dir.path()); };
        tree.put("c:\\T\\a.csv", "x");
        tree.makeFolders("c:\\T\\Sub");
        tree.makeFolders("c:\\T\\.hidden");
    }
    // Declared before the two lists because members are built in this order and both constructors
    // take this reference.
    DriveMap& drives = tree.drives();
    FolderList dir;
    FileList files;
};

TEST_F(FolderRead, OneChangeListsTheFolderAndItsFiles) {
    ASSERT_TRUE(dir.setPath("c:\\T"));
    // The folder .hidden made in the constructor is not among the entries, while Sub is.
    EXPECT_EQ(dir.entries(), (QStringList{"c:\\", "c:\\T", "c:\\T\\Sub"}));
    EXPECT_EQ(files.names(), QStringList{"a.csv"});
}

TEST_F(FolderRead, RefreshListsAFileMadeInTheSameEvent) {
    ASSERT_TRUE(dir.setPath("c:\\T"));
    tree.put("c:\\T\\b.csv", "x");
    // No event has been processed since setPath() read the folder, so an explicit refresh must
    // still find b.csv.
    files.refresh();
    EXPECT_EQ(files.names(), (QStringList{"a.csv", "b.csv"}));
}

TEST_F(FolderRead, ALaterEventReadsTheFolderAfresh) {
    ASSERT_TRUE(dir.setPath("c:\\T"));
    tree.put("c:\\T\\c.csv", "x");
    tree.makeFolders("c:\\T\\Other");
    // Ends the event in which the folder was first read. After it, setting even the same pattern
    // again must list c.csv.
    QCoreApplication::processEvents();
    files.setPattern("*.csv");
    EXPECT_EQ(files.names(), (QStringList{"a.csv", "c.csv"}));
    // Going up and back makes two real path changes, so the folder is listed again and Other
    // appears.
    ASSERT_TRUE(dir.setPath("c:\\"));
    ASSERT_TRUE(dir.setPath("c:\\T"));
    EXPECT_EQ(dir.entries(), (QStringList{"c:\\", "c:\\T", "c:\\T\\Other", "c:\\T\\Sub"}));
}

TEST_F(FolderRead, NamesSortWithoutRegardToCase) {
    for (const char* name : {"b.csv", "C.csv", "A.csv"}) {
        tree.put(QStringLiteral("c:\\S\\") + name, "x");
    }
    const FolderEntries& read = readFolder(tree.real("c:\\S"), true);
    // Ordered by character code this would be A.csv, C.csv, b.csv; ignoring case puts b.csv
    // between them.
    EXPECT_EQ(read.files, (QStringList{"A.csv", "b.csv", "C.csv"}));
    EXPECT_TRUE(read.folders.isEmpty());
}

}  // namespace

}  // namespace velmora
