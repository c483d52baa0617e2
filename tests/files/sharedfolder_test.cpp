// SPDX-License-Identifier: GPL-3.0-or-later
// The writes in a folder a class shares, done for real: symbolic links that another user
// planted at the name (through setpriv, as that user), FIFOs and devices at the name,
// standard output named as a report, the user's own files beside a save, files whose last
// line has no line end, and locks that the file system cannot give. Writes that could hang
// run in a helper process that is given a time to finish.
#include "files/atomicwrite.h"
#include "testfile/testwriter.h"

#include "helperrun.h"
#include "support/otheruser.h"
#include "support/temptree.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace velmora {

namespace {

const char* const Writers[] = {"replace", "add", "report"};
const QByteArray Victim = "echo safe\n";

// Who made the link, and in what folder.
enum class Maker { Me, First, Second };
struct LinkCase {
    const char* what;
    mode_t folderMode;
    Maker folderOwner;
    bool folderGroupIsFirst;
    Maker linkMaker;
    bool throughMyOwnLink;  // the name is my link, leading to the planted one
    bool followed;
};

uid_t idOf(Maker m) {
    return m == Maker::Me ? ::geteuid()
                          : (m == Maker::First ? otheruser::first() : otheruser::second());
}

// A link at the name is followed only as the kernel's protection of shared folders would
// follow it; otherwise the write is refused, naming the link, and the file it leads to (a
// shell's start file) is left as it was. Where the link is followed, the link stays.
TEST(SharedFolder, ALinkIsFollowedOnlyAsTheKernelProtectionWould) {
    if (const QString why = otheruser::whyNot(); !why.isEmpty()) {
        GTEST_SKIP() << why.toStdString();
    }
    const LinkCase cases[] = {
        {"another user's link in a sticky folder everyone may write to", 01777, Maker::Me, false,
         Maker::First, false, false},
        {"my own link there", 01777, Maker::Me, false, Maker::Me, false, true},
        {"the link of the folder's owner", 01777, Maker::First, false, Maker::First, false, true},
        {"a third user's link in another's sticky folder", 01777, Maker::First, false,
         Maker::Second, false, false},
        {"another user's link in a folder that is not sticky", 0777, Maker::Me, false, Maker::First,
         false, true},
        {"another user's link in a sticky folder only its group may write", 01770, Maker::Me, true,
         Maker::First, false, true},
        {"my link leading to another user's link in a sticky folder", 01777, Maker::Me, false,
         Maker::First, true, false},
    };
    for (const LinkCase& c : cases) {
        for (const char* writer : Writers) {
            SCOPED_TRACE(std::string(c.what) + ", " + writer);
            TempTree tree;
            ASSERT_TRUE(setMode(tree.root(), 0755));
            tree.makeFolders("c:\\home");
            tree.makeFolders("c:\\shared");
            tree.put("c:\\home\\.bashrc", Victim);
            const QString victim = tree.real("c:\\home\\.bashrc");
            const QString shared = tree.real("c:\\shared");
            const uid_t owner = idOf(c.folderOwner);
            ASSERT_TRUE(setMode(shared, c.folderMode, owner,
                                c.folderGroupIsFirst ? otheruser::first() : owner));
            const QString planted = shared + "/r.csv";
            if (c.linkMaker == Maker::Me) {
                ASSERT_TRUE(QFile::link(victim, planted));
            } else {
                ASSERT_TRUE(otheruser::plantLink(idOf(c.linkMaker), victim, planted));
            }
            const QString named = c.throughMyOwnLink ? "c:\\home\\r.csv" : "c:\\shared\\r.csv";
            if (c.throughMyOwnLink) {
                ASSERT_TRUE(QFile::link(planted, tree.real(named)));
            }

            const HelperRun r = write(tree, writer, named, "$(rm -rf ~)");
            EXPECT_EQ(typeOf(planted), mode_t(S_IFLNK));
            if (c.followed) {
                EXPECT_EQ(r.code, 0) << r.out.toStdString();
                EXPECT_EQ(bytesOf(victim), std::string(writer) == "add"
                                               ? Victim + "$(rm -rf ~)"
                                               : QByteArray("$(rm -rf ~)"));
            } else {
                EXPECT_EQ(r.code, 1);
                EXPECT_TRUE(r.out.contains(planted + " is a symbolic link that another user"))
                    << r.out.toStdString();
                EXPECT_EQ(bytesOf(victim), Victim);
                EXPECT_EQ(filesIn(shared), QStringList{"r.csv"});
            }
        }
    }
}

// What stands at the name, and what each writer makes of it: the program's own files (a
// test, results) are written only into regular files; a report streams into a FIFO or a
// device and never replaces it. No open waits for a FIFO's reader.
struct NodeCase {
    const char* what;
    mode_t type;
    dev_t device;  // for a device node
    bool reader;   // a FIFO with a reader
    // The report's outcome: 0 written, 1 refused; and a piece of its reason.
    int report;
    const char* reason;
};

TEST(SharedFolder, OnlyRegularFilesAreReplacedOrAppendedToAndReportsStreamIntoTheRest) {
    const bool root = ::geteuid() == 0;
    std::cout << "[ nodes    ] device rows " << (root ? "run (as root)" : "left out: not root")
              << std::endl;
    const NodeCase cases[] = {
        {"a FIFO nobody reads", S_IFIFO, 0, false, 1, "no program is reading from the FIFO"},
        {"a FIFO being read", S_IFIFO, 0, true, 0, ""},
        {"a null device", S_IFCHR, makedev(1, 3), false, 0, ""},
        {"a full device", S_IFCHR, makedev(1, 7), false, 1, "No space left on device"},
    };
    for (const NodeCase& c : cases) {
        if (c.type == S_IFCHR && !root) continue;
        for (const char* writer : Writers) {
            for (const bool throughLink : {false, true}) {
                SCOPED_TRACE(std::string(c.what) + ", " + writer +
                             (throughLink ? ", by link" : ""));
                TempTree tree;
                tree.makeFolders("c:\\r");
                const QString node = tree.real("c:\\r\\node");
                ASSERT_EQ(::mknod(QFile::encodeName(node).constData(), c.type | 0666, c.device), 0);
                if (throughLink) {
                    ASSERT_TRUE(QFile::link(node, tree.real("c:\\r\\r.csv")));
                }
                const QString named = throughLink ? "c:\\r\\r.csv" : "c:\\r\\node";
                int readEnd = -1;
                if (c.reader) {
                    readEnd = ::open(QFile::encodeName(node).constData(), O_RDONLY | O_NONBLOCK);
                    ASSERT_GE(readEnd, 0);
                }
                const HelperRun r = write(tree, writer, named, "the report");
                if (r.code == -1) {
                    ADD_FAILURE() << "the write hung";
                    continue;
                }
                const bool report = std::string(writer) == "report";
                if (report) {
                    EXPECT_EQ(r.code, c.report) << r.out.toStdString();
                    EXPECT_TRUE(r.out.contains(c.reason)) << r.out.toStdString();
                } else {
                    EXPECT_EQ(r.code, 1);
                    EXPECT_TRUE(r.out.contains(node + " is a")) << r.out.toStdString();
                    EXPECT_TRUE(r.out.contains("not a regular file")) << r.out.toStdString();
                }
                if (readEnd >= 0) {
                    char got[64] = {};
                    const ssize_t n = ::read(readEnd, got, sizeof got);
                    EXPECT_EQ(QByteArray(got, std::max<ssize_t>(n, 0)),
                              report ? QByteArray("the report") : QByteArray());
                    ::close(readEnd);
                }
                EXPECT_EQ(typeOf(node), c.type);
                EXPECT_EQ(filesIn(tree.real("c:\\r")),
                          throughLink ? QStringList({"node", "r.csv"}) : QStringList{"node"});
            }
        }
    }
}

// A report named onto the program's own standard output goes into it where it stands: a file
// that standard output was sent to keeps its place (and what was printed before the report).
TEST(SharedFolder, AReportOntoStandardOutputIsWrittenIntoIt) {
    TempTree tree;
    const QString out = tree.root() + "/printed.txt";
    tree.put("c:\\printed.txt", "printed before\n");
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(out).constData(), &before), 0);
    for (const char* name : {"/dev/stdout", "/proc/self/fd/1"}) {
        const HelperRun r = write(tree, "report", name, "the report\n", out);
        EXPECT_EQ(r.code, 0) << name;
    }
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(out).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(tree.get("c:\\printed.txt"), "printed before\nthe report\nthe report\n");
}

// A save removes nothing but the marked temporary files that a killed save of the same name
// left, and those only once they are stale; the user's own files beside it stay, however
// they are named and however old.
TEST(SharedFolder, ASaveRemovesOnlyItsOwnStaleTemporaryFiles) {
    TempTree tree;
    tree.makeFolders("c:\\Test\\Tests\\NewTest");
    const QString folder = tree.real("c:\\Test\\Tests\\NewTest");
    const QDateTime longAgo(QDate(2001, 1, 1), QTime(0, 0));
    const QDateTime minutesAgo = QDateTime::currentDateTime().addSecs(-120);
    struct Leftover {
        QString name;
        QDateTime changed;  // invalid: now
        bool stays;
    };
    const Leftover files[] = {
        {"Keep.csv.velmora~aB3dE9", longAgo, false},
        {"Keep.csv.velmora~zZ9yY8", {}, true},          // a save under way, perhaps
        {"Keep.csv.velmora~Qq1Ww2", minutesAgo, true},  // not yet stale
        {"Keep.csv.backup", longAgo, true},
        {"Keep.csv.Monday", longAgo, true},
        {"Keep.csv.aB3dE9", longAgo, true},
        {"Keep.csv.velmora~aB3d", longAgo, true},
        {"Keep.csv.velmora~aB3dE9x", longAgo, true},
        {"Other.csv.velmora~aB3dE9", longAgo, true},
    };
    for (const Leftover& f : files) {
        tree.put("c:\\Test\\Tests\\NewTest\\" + f.name, "mine");
        if (!f.changed.isValid()) continue;
        QFile file(folder + "/" + f.name);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(f.changed, QFileDevice::FileModificationTime));
    }
    // A link with the mark is never removed, nor what it leads to.
    tree.put("c:\\elsewhere.csv", "mine");
    ASSERT_TRUE(QFile::link(tree.real("c:\\elsewhere.csv"), folder + "/Keep.csv.velmora~Link00"));

    const WriteOutcome w = WriteTestFile(tree.drives(), "Keep", std::vector<Question>{});
    ASSERT_TRUE(w.ok) << w.reason.toStdString();
    QStringList expected{"Keep.csv", "Keep.csv.velmora~Link00"};
    for (const Leftover& f : files) {
        if (f.stays) expected << f.name;
    }
    expected.sort();
    EXPECT_EQ(filesIn(folder), expected);
    EXPECT_EQ(tree.get("c:\\elsewhere.csv"), "mine");
}

// A FIFO of the user's own whose reader goes away before the report is all written: the
// writer is told "Broken pipe", in the system's words, and goes on; it is not ended by the
// signal, as a window's export would be, losing the user's work, nor told "Unknown error".
TEST(SharedFolder, AReaderThatGoesAwayIsTheSystemsBrokenPipe) {
    TempTree tree;
    tree.makeFolders("c:\\r");
    const QString fifo = tree.real("c:\\r\\report.csv");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Not handed on to the writer, which would then read from it itself.
    const int readEnd =
        ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(readEnd, 0);
    // More than the pipe holds, so the writer is still writing when the reader goes.
    const QByteArray report(120000, 'x');
    QProcess p;
    p.start(QStringLiteral(VELMORA_WRITE_HELPER),
            {"report", tree.root(), "c:\\r\\report.csv", QString::fromLatin1(report)});
    ASSERT_TRUE(p.waitForStarted());
    pollfd ready{readEnd, POLLIN, 0};
    ASSERT_EQ(::poll(&ready, 1, 20000), 1) << "the report never came";
    char some[16];
    EXPECT_GT(::read(readEnd, some, sizeof some), 0);
    ::close(readEnd);
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "ended by a signal";
    EXPECT_EQ(p.exitCode(), 1) << out.toStdString();
    EXPECT_EQ(out, qt_error_string(EPIPE));
    EXPECT_EQ(typeOf(fifo), mode_t(S_IFIFO));
}

// A write past the file-size limit (ulimit -f) is told with the system's "File too large" and
// changes nothing, in a program that leaves SIGXFSZ as it is (as the class window does): it is
// not ended by the signal.
TEST(SharedFolder, AWritePastTheFileSizeLimitIsToldNotTheEnd) {
    for (const char* writer : Writers) {
        SCOPED_TRACE(writer);
        TempTree tree;
        tree.put("c:\\r.csv", "EOR\r\n");
        QProcess p;
        p.setChildProcessModifier([] {
            const rlimit small{8192, 8192};
            ::setrlimit(RLIMIT_FSIZE, &small);
        });
        p.start(QStringLiteral(VELMORA_WRITE_HELPER),
                {writer, tree.root(), "c:\\r.csv", QString(100000, QLatin1Char('x'))});
        ASSERT_TRUE(p.waitForFinished(20000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "ended by a signal";
        EXPECT_EQ(p.exitCode(), 1) << out.toStdString();
        EXPECT_EQ(out, qt_error_string(EFBIG));
        EXPECT_EQ(tree.get("c:\\r.csv"), "EOR\r\n");
        EXPECT_EQ(filesIn(tree.real("c:\\")), QStringList{"r.csv"});
    }
}

// An append starts on a line of its own whatever the last line of the file ends with.
TEST(SharedFolder, AnAppendBeginsOnALineOfItsOwn) {
    struct Case {
        const char* what;
        std::optional<QByteArray> old;
        QByteArray after;
    };
    const Case cases[] = {
        {"no file", std::nullopt, "BOR\r\n"},
        {"an empty file", QByteArray(), "BOR\r\n"},
        {"a last line ending in CR LF", QByteArray("EOR\r\n"), "EOR\r\nBOR\r\n"},
        {"a last line without a line end", QByteArray("EOR"), "EOR\r\nBOR\r\n"},
        {"a last line ending in CR", QByteArray("EOR\r"), "EOR\r\nBOR\r\n"},
        {"a last line ending in LF", QByteArray("EOR\n"), "EOR\nBOR\r\n"},
    };
    for (const Case& c : cases) {
        TempTree tree;
        if (c.old) tree.put("c:\\r.csv", *c.old);
        const WriteOutcome w = appendToFile(tree.drives(), "c:\\r.csv", "BOR\r\n");
        EXPECT_TRUE(w.ok) << c.what << ": " << w.reason.toStdString();
        EXPECT_EQ(tree.get("c:\\r.csv"), c.after) << c.what;
    }
}

// A lock the file system cannot give (flock failing with ENOLCK, as the helper is made to
// see it) is reported at once with its own reason, never as a file in use; a file the
// append made for nothing is removed again.
TEST(SharedFolder, ALockThatCannotBeTakenIsReportedWithItsReason) {
    for (const bool existing : {true, false}) {
        TempTree tree;
        if (existing) tree.put("c:\\r.csv", "EOR\r\n");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LD_PRELOAD", QStringLiteral(VELMORA_FAIL_FLOCK));
        // Under AddressSanitizer the stand-in may come first among the libraries.
        const QString asan = env.value("ASAN_OPTIONS");
        env.insert("ASAN_OPTIONS", asan + (asan.isEmpty() ? "" : ":") + "verify_asan_link_order=0");
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VELMORA_WRITE_HELPER), {"add", tree.root(), "c:\\r.csv", "BOR"});
        ASSERT_TRUE(p.waitForFinished(20000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        EXPECT_EQ(p.exitCode(), 1) << out.toStdString();
        EXPECT_EQ(out, "the file cannot be locked: " + qt_error_string(ENOLCK));
        EXPECT_EQ(tree.exists("c:\\r.csv"), existing);
        if (existing) {
            EXPECT_EQ(tree.get("c:\\r.csv"), "EOR\r\n");
        }
    }
}

}  // namespace

}  // namespace velmora
