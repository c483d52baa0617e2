// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/datafolders.h"

#include "support/temptree.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace velmora {

namespace {

// Runs CreateDataFolders and DeriveResultsFolder through their edge cases. The folder tests each
// build a temporary tree, call CreateDataFolders on its drives and then look at the real disk, two
// of them through this check, where a plain file in a folder's place counts as missing. The table
// test at the end works on path text alone.
bool allFoldersExist(const TempTree& t) {
    for (const char* f : DataFolders) {
        if (!QFileInfo(t.real(QString::fromLatin1(f))).isDir()) return false;
    }
    return true;
}

TEST(CreateDataFolders, MakesTheWholeTreeInAnEmptyRoot) {
    TempTree tree;
    std::vector<QString> probed;
    // The callback passes each question on to the tree, so recording the order does not change the
    // answers. Parents come first: c:\Test\Tests has to exist before NewTest can be made in it.
    CreateDataFolders(tree.drives(), [&](const QString& p) {
        probed.push_back(p);
        return tree.drives().folderExists(p);
    });
    EXPECT_TRUE(allFoldersExist(tree));
    EXPECT_EQ(probed,
              (std::vector<QString>{"c:\\Test", "c:\\Test\\Tests", "c:\\Test\\Results",
                                    "c:\\Test\\Tests\\NewTest", "c:\\Test\\Tests\\Results"}));
}

TEST(CreateDataFolders, CompletesAPartialTreeAndKeepsFiles) {
    TempTree tree;
    tree.put("c:\\Test\\Tests\\a.csv", "keep");
    CreateDataFolders(tree.drives());
    EXPECT_TRUE(allFoldersExist(tree));
    EXPECT_EQ(tree.get("c:\\Test\\Tests\\a.csv"), QByteArray("keep"));
    CreateDataFolders(tree.drives());  // a whole tree: nothing changes
    EXPECT_EQ(tree.get("c:\\Test\\Tests\\a.csv"), QByteArray("keep"));
    // The three entries are a.csv, NewTest and Results, so the second call left nothing extra
    // behind.
    EXPECT_EQ(QDir(tree.real("c:\\Test\\Tests"))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                  .size(),
              3);
}

TEST(CreateDataFolders, GoesOnPastAFileWhereAFolderShouldBe) {
    TempTree tree;
    // Results is third in the order of creation, so the two folders checked below show that the
    // work goes on after it.
    tree.put("c:\\Test\\Results", "a file");
    CreateDataFolders(tree.drives());
    EXPECT_EQ(tree.get("c:\\Test\\Results"), QByteArray("a file"));
    EXPECT_TRUE(QFileInfo(tree.real("c:\\Test\\Tests\\NewTest")).isDir());
    EXPECT_TRUE(QFileInfo(tree.real("c:\\Test\\Tests\\Results")).isDir());
}

struct DeriveCase {
    const char* folder;
    const char* testFolder;
    const char* resultsFolder;
};

class DeriveResultsFolderTable : public ::testing::TestWithParam<DeriveCase> {};

TEST_P(DeriveResultsFolderTable, CutsAfterLastBackslash) {
    const ResultsFolders r = DeriveResultsFolder(QString::fromUtf8(GetParam().folder));
    EXPECT_EQ(r.TestFolder.toStdString(), GetParam().testFolder);
    EXPECT_EQ(r.ResultsFolder.toStdString(), GetParam().resultsFolder);
    EXPECT_EQ(r.CharPos, static_cast<int>(strlen(GetParam().testFolder)));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, DeriveResultsFolderTable,
    ::testing::Values(
        DeriveCase{"c:\\Test\\Tests\\NewTest", "c:\\Test\\Tests\\", "c:\\Test\\Tests\\Results\\"},
        DeriveCase{"c:\\Test\\Tests", "c:\\Test\\", "c:\\Test\\Results\\"},
        DeriveCase{"c:\\", "c:\\", "c:\\Results\\"},
        DeriveCase{"d:\\Quiz\\Math", "d:\\Quiz\\", "d:\\Quiz\\Results\\"},
        DeriveCase{"c:\\Test\\Tests\\Results", "c:\\Test\\Tests\\", "c:\\Test\\Tests\\Results\\"}));

}  // namespace

}  // namespace velmora
