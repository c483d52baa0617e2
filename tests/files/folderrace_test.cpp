// SPDX-License-Identifier: GPL-3.0-or-later
// A classmate's folder in the shared folder, swapped for a link to a folder of the
// classmate's own over and over while the user writes into it: each write goes into the
// folder that stood there or is refused, never through the link. The classmate runs as
// another user (through setpriv); the swaps are atomic exchanges, so the name is always there.
#include "files/atomicwrite.h"

#include "helperrun.h"
#include "support/otheruser.h"
#include "support/temptree.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <string>

namespace velmora {

namespace {

// How many times each writer writes while the swaps go on; enough for the old walk, which
// looked at each folder by its path before the write opened it, to be caught many times.
constexpr int Rounds = 300;

TEST(FolderRace, AFolderSwappedForALinkNeverLeadsAWriteElsewhere) {
    if (const QString why = otheruser::whyNot(); !why.isEmpty()) {
        GTEST_SKIP() << why.toStdString();
    }
    TempTree tree;
    ASSERT_TRUE(setMode(tree.root(), 0755));
    tree.makeFolders("c:\\shared");
    tree.makeFolders("c:\\planter");
    const QString shared = tree.real("c:\\shared");
    const QString planter = tree.real("c:\\planter");
    ASSERT_TRUE(setMode(shared, 01777));
    ASSERT_TRUE(setMode(planter, 0777, otheruser::first(), otheruser::first()));
    const uid_t classmate = otheruser::first();
    ASSERT_EQ(otheruser::run(classmate, "mkdir", {"-m", "777", "--", shared + "/class"}), 0);
    ASSERT_TRUE(otheruser::plantLink(classmate, planter, shared + "/class.link"));
    const QString stop = tree.root() + "/stop";

    QProcess swapper;
    swapper.setProcessEnvironment(otheruser::environment());
    swapper.start(otheruser::setprivProgram(),
                  otheruser::asUser(classmate, VELMORA_SWAP_HELPER,
                                    {shared, "class", "class.link", stop, "100000000"}));
    ASSERT_TRUE(swapper.waitForStarted());

    const QString named = "c:\\shared\\class\\r.csv";
    int written = 0;
    for (int round = 0; round < Rounds; ++round) {
        for (const char* writer : {"replace", "add", "report"}) {
            const std::string w = writer;
            const WriteOutcome o =
                w == "replace" ? replaceFile(tree.drives(), named, QByteArray("Ann,100 %\r\n"))
                : w == "add"   ? appendToFile(tree.drives(), named, QByteArray("Ann,100 %\r\n"))
                               : writeReportFile(tree.real(named), QByteArray("Ann,100 %\r\n"));
            if (o.ok) {
                ++written;
                continue;
            }
            EXPECT_TRUE(o.reason.contains(" is a symbolic link that another user"))
                << writer << ": " << o.reason.toStdString();
        }
    }
    QFile(stop).open(QIODevice::WriteOnly);
    ASSERT_TRUE(swapper.waitForFinished(60000));
    const long swaps = swapper.readAllStandardOutput().trimmed().toLong();
    std::cout << "[ race     ] " << swaps << " swaps, " << written << " of " << 3 * Rounds
              << " writes went into the folder" << std::endl;
    EXPECT_EQ(swapper.exitCode(), 0);
    EXPECT_GT(swaps, 0);
    EXPECT_GT(written, 0);
    EXPECT_EQ(filesIn(planter).join(", ").toStdString(), "");
}

}  // namespace

}  // namespace velmora
