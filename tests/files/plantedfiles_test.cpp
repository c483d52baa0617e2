// SPDX-License-Identifier: GPL-3.0-or-later
// What another user of a shared folder may plant besides a link at the name: a file writable
// by everyone or a FIFO at the name, a link in place of a folder of the path; and the rights
// a report takes. Planted through setpriv, as that user, by the write helper's writes.
#include "helperrun.h"
#include "support/otheruser.h"
#include "support/temptree.h"

#include <QFile>

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

enum class Maker { Me, First, Second };
enum class Planted { File, Fifo, FolderLink };

uid_t idOf(Maker m) {
    return m == Maker::Me ? ::geteuid()
                          : (m == Maker::First ? otheruser::first() : otheruser::second());
}

bool plant(Planted what, Maker maker, const QString& at, const QString& leadingTo) {
    const uid_t user = idOf(maker);
    switch (what) {
        case Planted::File:
            return otheruser::run(user, "sh", {"-c", "umask 0 && : > \"$1\"", "sh", at}) == 0;
        case Planted::Fifo:
            return otheruser::run(user, "mkfifo", {"-m", "666", "--", at}) == 0;
        case Planted::FolderLink:
            return otheruser::plantLink(user, leadingTo, at);
    }
    return false;
}

struct PlantCase {
    const char* what;
    Planted planted;
    mode_t folderMode;
    Maker folderOwner;
    Maker maker;
    bool used;
};

// In a folder that is sticky and writable by everyone, a file or FIFO at the name, or a link
// in place of a folder on the way, is used only when this user or the folder's owner made
// it, as the kernel's protected_regular, protected_fifos and protected_symlinks would have
// it; otherwise every writer refuses it, naming it, and leaves it as it was.
TEST(PlantedFiles, WhatAnotherUserPlantedInASharedFolderIsRefused) {
    if (const QString why = otheruser::whyNot(); !why.isEmpty()) {
        GTEST_SKIP() << why.toStdString();
    }
    const PlantCase cases[] = {
        {"another user's file writable by everyone", Planted::File, 01777, Maker::Me, Maker::First,
         false},
        {"the folder owner's file", Planted::File, 01777, Maker::First, Maker::First, true},
        {"a third user's file in another's folder", Planted::File, 01777, Maker::First,
         Maker::Second, false},
        {"another user's file in a folder that is not sticky", Planted::File, 0777, Maker::Me,
         Maker::First, true},
        {"another user's FIFO", Planted::Fifo, 01777, Maker::Me, Maker::First, false},
        {"another user's link in place of a folder", Planted::FolderLink, 01777, Maker::Me,
         Maker::First, false},
        {"my own link in place of a folder", Planted::FolderLink, 01777, Maker::Me, Maker::Me,
         true},
        {"the folder owner's link in place of a folder", Planted::FolderLink, 01777, Maker::First,
         Maker::First, true},
    };
    for (const PlantCase& c : cases) {
        for (const char* writer : {"replace", "add", "report"}) {
            // Only a report streams into a FIFO; the other writers refuse any FIFO.
            if (c.planted == Planted::Fifo && std::string(writer) != "report") continue;
            SCOPED_TRACE(std::string(c.what) + ", " + writer);
            TempTree tree;
            ASSERT_TRUE(setMode(tree.root(), 0755));
            tree.makeFolders("c:\\shared");
            tree.makeFolders("c:\\planter");
            const QString shared = tree.real("c:\\shared");
            const QString planter = tree.real("c:\\planter");
            ASSERT_TRUE(setMode(shared, c.folderMode, idOf(c.folderOwner), idOf(c.folderOwner)));
            ASSERT_TRUE(setMode(planter, 0777, otheruser::first(), otheruser::first()));
            const bool folderLink = c.planted == Planted::FolderLink;
            const QString planted = shared + (folderLink ? "/class" : "/r.csv");
            ASSERT_TRUE(plant(c.planted, c.maker, planted, planter));
            const QString named = folderLink ? "c:\\shared\\class\\r.csv" : "c:\\shared\\r.csv";

            const HelperRun r = write(tree, writer, named, "Ann,100 %");
            ASSERT_NE(r.code, -1) << "the write hung";
            const QString landed = folderLink ? planter + "/r.csv" : planted;
            if (c.used) {
                EXPECT_EQ(r.code, 0) << r.out.toStdString();
                EXPECT_EQ(bytesOf(landed), "Ann,100 %");
                continue;
            }
            const char* kind = c.planted == Planted::File ? " is a file that another user"
                               : c.planted == Planted::Fifo
                                   ? " is a FIFO that another user"
                                   : " is a symbolic link that another user";
            EXPECT_EQ(r.code, 1);
            EXPECT_TRUE(r.out.contains(planted + kind)) << r.out.toStdString();
            EXPECT_TRUE(r.out.contains(QString::number(idOf(c.maker)))) << r.out.toStdString();
            EXPECT_EQ(filesIn(planter), QStringList());
            EXPECT_EQ(filesIn(shared), QStringList{QFileInfo(planted).fileName()});
            if (c.planted == Planted::File) {
                EXPECT_EQ(bytesOf(planted), QByteArray());
            }
        }
    }
}

// A report replacing a file is a new file with the rights the user's umask gives, never those
// of what stood at its name; a test or results file keeps the rights its user gave it.
TEST(PlantedFiles, AReportTakesTheUmaskNotTheReplacedFilesMode) {
    const mode_t old = ::umask(022);
    for (const char* writer : {"report", "replace"}) {
        SCOPED_TRACE(writer);
        TempTree tree;
        tree.put("c:\\r.csv", "old");
        ASSERT_EQ(::chmod(QFile::encodeName(tree.real("c:\\r.csv")).constData(), 0666), 0);
        const HelperRun r = write(tree, writer, "c:\\r.csv", "new");
        EXPECT_EQ(r.code, 0) << r.out.toStdString();
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(tree.real("c:\\r.csv")).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, std::string(writer) == "report" ? 0644u : 0666u);
    }
    ::umask(old);
}

}  // namespace

}  // namespace velmora
