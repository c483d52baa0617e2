// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-results, the real program, where a class shares a folder: writing its reports onto
// a link another user planted, a FIFO, a device, its own standard output, beside the
// teacher's own files; reading a tree with links others planted; and started with no home
// folder at all.
#include "resultsfixture.h"

#include "support/otheruser.h"
#include "support/temptree.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace velmora {

namespace {

struct Outcome {
    int code = -1;  // -1: did not finish in time
    QString err;
};

Outcome results(const QStringList& args, const QString& stdoutFile = {}) {
    QProcess p;
    if (!stdoutFile.isEmpty()) p.setStandardOutputFile(stdoutFile, QIODevice::Append);
    p.start(QStringLiteral(VELMORA_RESULTS_PROGRAM), args);
    Outcome o;
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        return o;
    }
    o.code = p.exitCode();
    o.err = QString::fromUtf8(p.readAllStandardError());
    return o;
}

class ReportFile : public ::testing::Test {
protected:
    TempTree tree;
    QString input;
    void SetUp() override {
        tree.put("c:\\in\\T_Results.csv",
                 crlf(block("Ava", "3-15-2024_2 30 10_PM", "T", {true, false})).toUtf8());
        input = tree.real("c:\\in\\T_Results.csv");
    }
    static mode_t typeOf(const QString& path) {
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return 0;
        return st.st_mode & S_IFMT;
    }
};

TEST_F(ReportFile, AnotherUsersLinkInASharedFolderIsNotWrittenThrough) {
    if (const QString why = otheruser::whyNot(); !why.isEmpty()) {
        GTEST_SKIP() << why.toStdString();
    }
    ASSERT_EQ(::chmod(QFile::encodeName(tree.root()).constData(), 0755), 0);
    tree.makeFolders("c:\\shared");
    const QString shared = tree.real("c:\\shared");
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    tree.put("c:\\.bashrc", "echo safe\n");
    for (const char* option : {"--html", "--csv"}) {
        const QString link = shared + "/report-" + QString::fromLatin1(option + 2);
        ASSERT_TRUE(otheruser::plantLink(otheruser::first(), tree.real("c:\\.bashrc"), link));
        const Outcome o = results({input, QString::fromLatin1(option), link});
        EXPECT_EQ(o.code, 2) << option;
        EXPECT_TRUE(o.err.contains(link + " is a symbolic link that another user"))
            << o.err.toStdString();
        EXPECT_EQ(tree.get("c:\\.bashrc"), "echo safe\n");
        EXPECT_EQ(typeOf(link), mode_t(S_IFLNK));
    }
    // A link in place of a folder of the report's path, leading to the planter's own folder:
    // nothing is written there, and a file or a FIFO the planter put at the report's name is
    // not written into either.
    tree.makeFolders("c:\\planter");
    ASSERT_EQ(::chmod(QFile::encodeName(tree.real("c:\\planter")).constData(), 0777), 0);
    ASSERT_TRUE(
        otheruser::plantLink(otheruser::first(), tree.real("c:\\planter"), shared + "/class"));
    ASSERT_EQ(otheruser::run(otheruser::first(), "sh",
                             {"-c", "umask 0 && : > \"$1\" && mkfifo -m 666 \"$2\"", "sh",
                              shared + "/report.html", shared + "/report.csv"}),
              0);
    const struct {
        const char* option;
        QString at;
        QString planted;
        const char* what;
    } cases[] = {
        {"--html", shared + "/class/report.html", shared + "/class", " is a symbolic link"},
        {"--html", shared + "/report.html", shared + "/report.html", " is a file"},
        {"--csv", shared + "/report.csv", shared + "/report.csv", " is a FIFO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at.toStdString());
        const Outcome o = results({input, QString::fromLatin1(c.option), c.at});
        EXPECT_EQ(o.code, 2);
        EXPECT_TRUE(o.err.contains(c.planted + c.what + " that another user"))
            << o.err.toStdString();
    }
    EXPECT_EQ(QDir(tree.real("c:\\planter")).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QFileInfo(shared + "/report.html").size(), 0);
}

// Links in a results tree are read only where the system would let their maker have the file
// and a write would follow them: not another user's link in a folder everyone may write to,
// nor one to a file its maker may not read (the teacher's own); each passed over is named.
TEST_F(ReportFile, LinksAnotherUserPlantedInTheTreeAreNotRead) {
    if (const QString why = otheruser::whyNot(); !why.isEmpty()) {
        GTEST_SKIP() << why.toStdString();
    }
    ASSERT_EQ(::chmod(QFile::encodeName(tree.root()).constData(), 0755), 0);
    const auto putResults = [&](const char* student, const char* file, mode_t mode) {
        tree.put(file, crlf(block(student, "3-15-2024_2 30 10_PM", "T", {true})).toUtf8());
        EXPECT_EQ(::chmod(QFile::encodeName(tree.real(file)).constData(), mode), 0);
        return tree.real(file);
    };
    const QString secret = putResults("Secret", "c:\\teacher\\Secret_Results.csv", 0600);
    const QString own = putResults("Own", "c:\\teacher\\Own_Results.csv", 0600);
    const QString open = putResults("Open", "c:\\teacher\\Open_Results.csv", 0644);
    tree.makeFolders("c:\\class\\sub");
    const QString shared = tree.real("c:\\class"), sub = tree.real("c:\\class\\sub");
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    ASSERT_EQ(::chown(QFile::encodeName(sub).constData(), otheruser::first(), otheruser::first()),
              0);
    ASSERT_EQ(::chmod(QFile::encodeName(sub).constData(), 0777), 0);
    const uid_t planter = otheruser::first();
    ASSERT_TRUE(otheruser::plantLink(planter, secret, shared + "/Eve1_Results.csv"));
    ASSERT_TRUE(otheruser::plantLink(planter, secret, sub + "/Eve2_Results.csv"));
    ASSERT_TRUE(otheruser::plantLink(planter, open, sub + "/Eve3_Results.csv"));
    ASSERT_TRUE(QFile::link(own, shared + "/Mine_Results.csv"));

    const QString csv = tree.real("c:\\attempts.csv");
    const Outcome o = results({shared, "--csv", csv});
    EXPECT_EQ(o.code, 1) << o.err.toStdString();  // something was left out
    const QByteArray table = tree.get("c:\\attempts.csv");
    EXPECT_FALSE(table.contains("Secret")) << table.toStdString();
    EXPECT_TRUE(table.contains("Own")) << table.toStdString();
    EXPECT_TRUE(table.contains("Open")) << table.toStdString();
    EXPECT_TRUE(o.err.contains(shared + "/Eve1_Results.csv: passed over: a symbolic link that "
                                        "another user"))
        << o.err.toStdString();
    EXPECT_TRUE(o.err.contains(sub + "/Eve2_Results.csv: passed over: a symbolic link to a file "
                                     "that its maker"))
        << o.err.toStdString();
    EXPECT_FALSE(o.err.contains("Eve3")) << o.err.toStdString();
}

// A FIFO or a device named as the report is written into, never replaced; a FIFO nobody reads
// is reported at once instead of waiting for a reader.
TEST_F(ReportFile, AFifoOrADeviceIsWrittenIntoAndKept) {
    const bool root = ::geteuid() == 0;
    struct Case {
        const char* what;
        mode_t type;
        dev_t device;
        bool reader;
        int code;
        const char* reason;
    };
    const Case cases[] = {
        {"a FIFO nobody reads", S_IFIFO, 0, false, 2, "no program is reading from the FIFO"},
        {"a FIFO being read", S_IFIFO, 0, true, 0, ""},
        {"a full device", S_IFCHR, makedev(1, 7), false, 2, "No space left on device"},
        {"a null device", S_IFCHR, makedev(1, 3), false, 0, ""},
    };
    for (const Case& c : cases) {
        if (c.type == S_IFCHR && !root) {
            std::cout << "[ device   ] " << c.what << " left out: not root" << std::endl;
            continue;
        }
        SCOPED_TRACE(c.what);
        const QString node = tree.root() + "/report.csv";
        ::unlink(QFile::encodeName(node).constData());
        ASSERT_EQ(::mknod(QFile::encodeName(node).constData(), c.type | 0666, c.device), 0);
        const int readEnd =
            c.reader ? ::open(QFile::encodeName(node).constData(), O_RDONLY | O_NONBLOCK) : -1;
        const Outcome o = results({input, "--csv", node});
        if (o.code == -1) {
            ADD_FAILURE() << "velmora-results hung";
            if (readEnd >= 0) ::close(readEnd);
            continue;
        }
        EXPECT_EQ(o.code, c.code) << o.err.toStdString();
        EXPECT_TRUE(o.err.contains(c.reason)) << o.err.toStdString();
        if (readEnd >= 0) {
            char got[4096] = {};
            const ssize_t n = ::read(readEnd, got, sizeof got);
            EXPECT_TRUE(QByteArray(got, std::max<ssize_t>(n, 0)).contains("Ava"));
            ::close(readEnd);
        }
        EXPECT_EQ(typeOf(node), c.type);
    }
}

// Named onto its own standard output, sent to a file, the report goes into that file after
// the tables, which stay; the file is not replaced.
TEST_F(ReportFile, AReportOntoStandardOutputGoesIntoIt) {
    const QString out = tree.root() + "/printed.txt";
    tree.put("c:\\printed.txt", "");
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(out).constData(), &before), 0);
    const Outcome o = results({input, "--csv", "/dev/stdout"}, out);
    EXPECT_EQ(o.code, 0) << o.err.toStdString();
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(out).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    const QByteArray printed = tree.get("c:\\printed.txt");
    EXPECT_TRUE(printed.contains("Test \"T\"")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Ava")) << printed.toStdString();
}

// The teacher's own files beside the report stay, however they are named and however old.
TEST_F(ReportFile, TheFilesBesideTheReportStay) {
    const QString folder = tree.real("c:\\in");
    for (const char* name : {"rep.html.backup", "rep.html.Monday", "rep.html.aB3dE9"}) {
        tree.put("c:\\in\\" + QString::fromLatin1(name), "mine");
        QFile f(folder + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2001, 1, 1), QTime(0, 0)),
                                  QFileDevice::FileModificationTime));
    }
    const Outcome o = results({input, "--html", folder + "/rep.html"});
    EXPECT_EQ(o.code, 0) << o.err.toStdString();
    for (const char* name : {"rep.html.backup", "rep.html.Monday", "rep.html.aB3dE9"}) {
        EXPECT_EQ(tree.get("c:\\in\\" + QString::fromLatin1(name)), "mine") << name;
    }
    EXPECT_TRUE(tree.get("c:\\in\\rep.html").contains("Ava"));
}

// With HOME unset and no home folder in the user database, the program says so and stops: the
// file system's root is never taken for the home folder.
TEST_F(ReportFile, NoHomeFolderIsToldAndStops) {
    if (const QString why = otheruser::whyNot(); !why.isEmpty()) {
        GTEST_SKIP() << why.toStdString();
    }
    // The program is run from a copy every user may reach.
    const QString program = tree.root() + "/velmora-results";
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_RESULTS_PROGRAM), program));
    ASSERT_EQ(::chmod(QFile::encodeName(tree.root()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(program).constData(), 0755), 0);
    QString output;
    const int code = otheruser::run(otheruser::first(), program, {}, &output);
    EXPECT_EQ(code, 2) << output.toStdString();
    EXPECT_TRUE(output.contains("there is no home folder to keep the tests and results in"))
        << output.toStdString();
    EXPECT_FALSE(QFile::exists("/Test/Results"));
}

}  // namespace

}  // namespace velmora
