// SPDX-License-Identifier: GPL-3.0-or-later
// A classmate's folder in the class's shared folder, swapped for a link to the teacher's own
// folder over and over while the teacher's tools list and read the tree: what is read is the
// classmate's folder or nothing, never the teacher's files through the link. The classmate runs
// as another user (through setpriv); the swaps are atomic exchanges, so the name is always there.
#include "resultsfixture.h"

#include "results/resultsfiles.h"
#include "results/resultsreader.h"
#include "support/otheruser.h"
#include "support/temptree.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <iostream>

#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

// How many times the tree is listed and read while the swaps go on; enough for a listing that
// looked at each folder by its path before it read it to be caught many times.
constexpr int Rounds = 300;

bool setMode(const QString& path, mode_t mode, uid_t owner = 0) {
    const QByteArray p = QFile::encodeName(path);
    return ::chown(p.constData(), owner, owner) == 0 && ::chmod(p.constData(), mode) == 0;
}

TEST(ReadRace, AFolderSwappedForALinkNeverLeadsTheReadingElsewhere) {
    if (const QString why = otheruser::whyNot(); !why.isEmpty()) {
        GTEST_SKIP() << why.toStdString();
    }
    TempTree tree;
    ASSERT_TRUE(setMode(tree.root(), 0755));
    const QString stamp = "3-15-2024_2 30 10_PM";
    tree.put("c:\\teacher\\Secret_Results.csv", crlf(block("Secret", stamp, "T", {true})).toUtf8());
    tree.put("c:\\class\\sub\\Eve_Results.csv", crlf(block("Eve", stamp, "T", {true})).toUtf8());
    const QString teacher = tree.real("c:\\teacher");
    const QString shared = tree.real("c:\\class");
    const uid_t classmate = otheruser::first();
    ASSERT_TRUE(setMode(teacher, 0700));
    ASSERT_TRUE(setMode(shared, 01777));
    ASSERT_TRUE(setMode(shared + "/sub", 0755, classmate));
    ASSERT_TRUE(setMode(shared + "/sub/Eve_Results.csv", 0644, classmate));
    ASSERT_TRUE(otheruser::plantLink(classmate, teacher, shared + "/sub.link"));
    const QString stop = tree.root() + "/stop";

    QProcess swapper;
    swapper.setProcessEnvironment(otheruser::environment());
    swapper.start(otheruser::setprivProgram(),
                  otheruser::asUser(classmate, VELMORA_SWAP_HELPER,
                                    {shared, "sub", "sub.link", stop, "100000000"}));
    ASSERT_TRUE(swapper.waitForStarted());

    int eves = 0;
    for (int round = 0; round < Rounds; ++round) {
        ResultsRead read;
        for (const QString& file : resultsFilesIn(shared, read.problems)) {
            readResultsFile(file, read);
        }
        for (const Attempt& a : read.attempts) {
            EXPECT_EQ(a.student(), "Eve") << "round " << round;
            eves += a.student() == "Eve";
        }
        for (const Problem& p : read.problems) {
            EXPECT_FALSE(p.file.contains("Secret")) << p.file.toStdString();
        }
    }
    QFile(stop).open(QIODevice::WriteOnly);
    ASSERT_TRUE(swapper.waitForFinished(60000));
    const long swaps = swapper.readAllStandardOutput().trimmed().toLong();
    std::cout << "[ race     ] " << swaps << " swaps, the classmate's file read " << eves
              << " times in " << Rounds << " readings" << std::endl;
    EXPECT_EQ(swapper.exitCode(), 0);
    EXPECT_GT(swaps, 0);
    EXPECT_GT(eves, 0);
}

}  // namespace

}  // namespace velmora
