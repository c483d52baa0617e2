// SPDX-License-Identifier: GPL-3.0-or-later
// The safe writes under faults driven for real: a disk that fills up, a file where the folder
// should be, a folder the user may not write in, a file-size limit, names at the file
// system's length limit, leftovers of a killed save, and two processes appending at once.
#include "files/atomicwrite.h"
#include "files/filelock.h"

#include "support/blocks.h"
#include "support/smalldisk.h"
#include "support/temptree.h"
#include "support/testfilebuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <iostream>
#include <optional>
#include <utility>

#include <sys/resource.h>
#include <unistd.h>

namespace velmora {

namespace {

const QString Old = QStringLiteral("c:\\disk\\old.csv");
const QByteArray OldBytes = TestFileBuilder("old");

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// How a writer is asked to put bytes into a file that already holds OldBytes.
struct Writer {
    const char* name;
    WriteOutcome (*write)(const DriveMap&, const QString&, const QByteArray&);
    // What a file that held `old` holds once the write worked.
    QByteArray (*after)(const QByteArray& old, const QByteArray& bytes);
};
// The replacement given its bytes in pieces of 3,000 (the last one shorter), as a large
// combined test is written.
WriteOutcome replaceInPieces(const DriveMap& drives, const QString& path, const QByteArray& b) {
    qsizetype at = 0;
    return replaceFile(drives, path, [&]() {
        const QByteArrayView piece =
            QByteArrayView(b).sliced(at, std::min<qsizetype>(3000, b.size() - at));
        at += piece.size();
        return piece;
    });
}

const Writer Writers[] = {
    {"replace", replaceFile, [](const QByteArray&, const QByteArray& b) { return b; }},
    {"replace_in_pieces", replaceInPieces,
     [](const QByteArray&, const QByteArray& b) { return b; }},
    {"append", appendToFile, [](const QByteArray& old, const QByteArray& b) { return old + b; }},
};

class FullDisk : public ::testing::TestWithParam<std::tuple<Writer, int>> {};

// A full disk never gives a reported success: the old file stays whole, no leftover stays,
// and once there is room again the same write works.
TEST_P(FullDisk, FailsKeepsTheOldFileAndWorksOnceThereIsRoom) {
    const auto& [writer, size] = GetParam();
    TempTree tree;
    tree.makeFolders("c:\\disk");
    SmallDisk disk(tree.real("c:\\disk"));
    // The old file fills its last block of the disk (a page of 4 KiB), so an append needs
    // room the disk does not have.
    const QByteArray old = OldBytes + QByteArray(4094 - OldBytes.size(), '#') + "\r\n";
    tree.put(Old, old);
    const QByteArray bytes(size, 'x');

    disk.fill();
    const WriteOutcome full = writer.write(tree.drives(), Old, bytes);
    disk.free();
    EXPECT_FALSE(full.ok) << writer.name << " of " << size << " bytes reported written on a full "
                          << disk.kind();
    // The system's own reason, whether the disk filled up at the first byte or in the middle.
    const int error = disk.kind() == std::string("tmpfs") ? ENOSPC : EFBIG;
    EXPECT_EQ(full.reason, qt_error_string(error)) << writer.name << " of " << size;
    EXPECT_EQ(tree.get(Old), old);
    EXPECT_EQ(filesIn(tree.real("c:\\disk")), QStringList{"old.csv"});

    const WriteOutcome roomy = writer.write(tree.drives(), Old, bytes);
    EXPECT_TRUE(roomy.ok) << roomy.reason.toStdString();
    EXPECT_EQ(tree.get(Old), writer.after(old, bytes));
}

INSTANTIATE_TEST_SUITE_P(Sizes, FullDisk,
                         ::testing::Combine(::testing::ValuesIn(Writers),
                                            ::testing::Values(100, 8000, 16000, 16384, 17000,
                                                              40000)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

class Faults : public ::testing::Test {
protected:
    TempTree tree;
};

// A file where a folder should be is named as such, not as a missing folder; a missing folder
// is named as missing. Either way nothing is written.
TEST_F(Faults, TheReasonNamesWhatStandsInTheWay) {
    tree.put("c:\\Test\\Results", "in the way");
    struct Case {
        QString path;
        QString reason;
    };
    const Case cases[] = {
        {"c:\\Test\\Results\\r.csv", tree.real("c:\\Test\\Results") + " is a file, not a folder"},
        {"c:\\Test\\Results\\deeper\\r.csv",
         tree.real("c:\\Test\\Results") + " is a file, not a folder"},
        {"c:\\Test\\Missing\\r.csv",
         "the folder " + tree.real("c:\\Test\\Missing") + " does not exist"},
    };
    for (const Case& c : cases) {
        for (const Writer& writer : Writers) {
            const WriteOutcome w = writer.write(tree.drives(), c.path, "x");
            EXPECT_FALSE(w.ok);
            EXPECT_EQ(w.reason, c.reason) << writer.name;
        }
    }
    EXPECT_EQ(tree.get("c:\\Test\\Results"), QByteArray("in the way"));
}

TEST_F(Faults, AFolderInPlaceOfTheFileIsNamedAsSuch) {
    tree.makeFolders("c:\\Test\\r.csv");
    for (const Writer& writer : Writers) {
        const WriteOutcome w = writer.write(tree.drives(), "c:\\Test\\r.csv", "x");
        EXPECT_FALSE(w.ok);
        EXPECT_EQ(w.reason, tree.real("c:\\Test\\r.csv") + " is a folder, not a file");
    }
}

// Under a file-size limit the write fails with a reason instead of ending the program, and an
// append cut short is taken back to the old size.
TEST_F(Faults, AFileSizeLimitFailsTheWriteAndKeepsTheOldFile) {
    ignoreFileSizeSignal();
    tree.put(Old, OldBytes);
    for (const Writer& writer : Writers) {
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        const rlimit small{1024, old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
        const WriteOutcome w = writer.write(tree.drives(), Old, QByteArray(5000, 'x'));
        setrlimit(RLIMIT_FSIZE, &old);
        EXPECT_FALSE(w.ok) << writer.name;
        // The limit cuts the write short part of the way: the reason is still the system's.
        EXPECT_EQ(w.reason, qt_error_string(EFBIG)) << writer.name;
        EXPECT_EQ(tree.get(Old), OldBytes) << writer.name;
        EXPECT_EQ(filesIn(tree.real("c:\\disk")), QStringList{"old.csv"}) << writer.name;
    }
    std::signal(SIGXFSZ, SIG_DFL);
}

// A disk that fills up part of the way through a write: the reason says the disk is full,
// and the old file is as it was.
TEST_F(Faults, AWriteCutShortByAFullDiskSaysSo) {
    tree.makeFolders("c:\\disk");
    SmallDisk disk(tree.real("c:\\disk"));
    tree.put(Old, OldBytes);
    for (const Writer& writer : Writers) {
        if (!disk.fillLeaving(8192)) GTEST_SKIP() << "no tmpfs here to fill part of the way";
        const WriteOutcome w = writer.write(tree.drives(), Old, QByteArray(40000, 'x'));
        disk.free();
        EXPECT_FALSE(w.ok) << writer.name;
        EXPECT_EQ(w.reason, qt_error_string(ENOSPC)) << writer.name;
        EXPECT_EQ(tree.get(Old), OldBytes) << writer.name;
        EXPECT_EQ(filesIn(tree.real("c:\\disk")), QStringList{"old.csv"}) << writer.name;
    }
}

// Names up to the file system's limit of 255 bytes save again and again (the temporary name
// of the save never makes it fail); one byte more is refused with a reason that says so.
TEST_F(Faults, NamesAtTheLengthLimitSaveEveryTime) {
    tree.makeFolders("c:\\disk");
    const QString cyrillic = QString::fromUtf8("Ж");
    struct Case {
        QString name;
        bool fits;
    };
    const Case cases[] = {
        {QString(247, 'a') + ".csv", true},       {QString(248, 'a') + ".csv", true},
        {QString(251, 'a') + ".csv", true},       {QString(252, 'a') + ".csv", false},
        {cyrillic.repeated(125) + "a.csv", true}, {cyrillic.repeated(126) + ".csv", false},
    };
    for (const Case& c : cases) {
        const QString path = "c:\\disk\\" + c.name;
        for (const Writer& writer : Writers) {
            for (int time = 0; time < 2; ++time) {
                const WriteOutcome w = writer.write(tree.drives(), path, "x");
                EXPECT_EQ(w.ok, c.fits) << writer.name << " " << c.name.size() << " chars, time "
                                        << time << ": " << w.reason.toStdString();
                if (!c.fits) {
                    EXPECT_TRUE(w.reason.contains("too long")) << w.reason.toStdString();
                }
            }
        }
        if (c.fits) QFile::remove(tree.real(path));
        EXPECT_EQ(filesIn(tree.real("c:\\disk")), QStringList{}) << c.name.size();
    }
}

// A save killed before its rename leaves NAME.velmora~XXXXXX behind; the next save of that
// name in that folder removes such leftovers that are older than the running program, and
// nothing else.
TEST_F(Faults, LeftoversOfAKilledSaveAreRemovedByTheNextSave) {
    tree.makeFolders("c:\\disk");
    const QString folder = tree.real("c:\\disk");
    const QStringList old{"T.csv.velmora~aB3dE9", "T.csv.notes", "U.csv.velmora~aB3dE9",
                          "T.csv.velmora~aB3d"};
    for (const QString& name : old + QStringList{"T.csv.velmora~zZ9yY8"}) {
        tree.put("c:\\disk\\" + name, "left");
    }
    for (const QString& name : old) {
        QFile f(folder + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2001, 1, 1), QTime(0, 0)),
                                  QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(replaceFile(tree.drives(), "c:\\disk\\T.csv", "new").ok);
    EXPECT_EQ(filesIn(folder), (QStringList{"T.csv", "T.csv.notes", "T.csv.velmora~aB3d",
                                            "T.csv.velmora~zZ9yY8", "U.csv.velmora~aB3dE9"}));
}

// A piece source that stops, at its first piece or after some were written, fails the
// replacement: the old file stays whole and no temporary file is left.
TEST_F(Faults, AStoppedPieceSourceKeepsTheOldFileAndLeavesNothing) {
    tree.put(Old, OldBytes);
    const QString folder = tree.real("c:\\disk");
    for (int stopAt : {0, 1, 3}) {
        SCOPED_TRACE(stopAt);
        int given = 0;
        const WriteOutcome w =
            replaceFileUnlessStopped(tree.drives(), Old, [&]() -> std::optional<QByteArrayView> {
                if (given == stopAt) return std::nullopt;
                ++given;
                return QByteArrayView("a piece of the new file\r\n");
            });
        EXPECT_FALSE(w.ok);
        EXPECT_FALSE(w.reason.isEmpty());
        EXPECT_EQ(given, stopAt);
        EXPECT_EQ(tree.get(Old), OldBytes);
        EXPECT_EQ(filesIn(folder), QStringList{"old.csv"});
    }
    // A source that never stops replaces the file as the plain one does.
    bool done = false;
    const WriteOutcome w =
        replaceFileUnlessStopped(tree.drives(), Old, [&]() -> std::optional<QByteArrayView> {
            if (std::exchange(done, true)) return QByteArrayView();
            return QByteArrayView("new");
        });
    EXPECT_TRUE(w.ok) << w.reason.toStdString();
    EXPECT_EQ(tree.get(Old), QByteArray("new"));
}

// A report whose pieces stop, as a converter stops at bytes its readers could not read, leaves
// the file it would replace whole and nothing beside it; one that ends is written.
TEST_F(Faults, AStoppedReportKeepsTheOldFileAndLeavesNothing) {
    tree.put(Old, OldBytes);
    const QString folder = tree.real("c:\\disk");
    const QString path = folder + "/old.csv";
    for (const bool stops : {true, false}) {
        SCOPED_TRACE(stops);
        int given = 0;
        const WriteOutcome w =
            writeReportFileUnlessStopped(path, [&]() -> std::optional<QByteArrayView> {
                if (given++ < 2) return QByteArrayView("a piece of the report\n");
                if (stops) return std::nullopt;
                return QByteArrayView();
            });
        EXPECT_EQ(w.ok, !stops) << w.reason.toStdString();
        EXPECT_EQ(tree.get(Old),
                  stops ? OldBytes : QByteArray("a piece of the report\n").repeated(2));
        EXPECT_EQ(filesIn(folder), QStringList{"old.csv"});
    }
}

// A write of many MiB, so that the disk is set to work on it while it goes on: stopped after
// that, it leaves the old file whole and nothing else; let run, it writes every byte.
TEST_F(Faults, ALargeWriteStoppedOnceTheDiskWorksOnItLeavesNothing) {
    tree.put(Old, OldBytes);
    const QString folder = tree.real("c:\\disk");
    QByteArray piece(1 << 20, 'x');
    for (const bool stop : {true, false}) {
        SCOPED_TRACE(stop);
        int given = 0;
        const WriteOutcome w =
            replaceFileUnlessStopped(tree.drives(), Old, [&]() -> std::optional<QByteArrayView> {
                if (given == 13) {
                    if (stop) return std::nullopt;
                    return QByteArrayView();
                }
                piece[0] = char('a' + given++);
                return QByteArrayView(piece);
            });
        EXPECT_EQ(w.ok, !stop) << w.reason.toStdString();
        EXPECT_EQ(filesIn(folder), QStringList{"old.csv"});
        if (stop) {
            EXPECT_EQ(tree.get(Old), OldBytes);
            continue;
        }
        QByteArray want;
        for (int i = 0; i < 13; ++i) {
            piece[0] = char('a' + i);
            want += piece;
        }
        EXPECT_EQ(tree.get(Old), want);
    }
}

// The helper program beside this test, which writes through the same functions.
QString helper() {
    return QStringLiteral(VELMORA_WRITE_HELPER);
}

// A folder the user may not write in: the writes run as the unprivileged user "nobody" in a
// child process, since the tests themselves may run as root.
TEST_F(Faults, AFolderWithoutWriteAccessFailsAndKeepsTheOldFile) {
    tree.put(Old, OldBytes);
    const QString folder = tree.real("c:\\disk");
    QFile::setPermissions(tree.root(),
                          QFile::permissions(tree.root()) | QFile::ExeOther | QFile::ReadOther);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                      QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    const bool root = ::geteuid() == 0;
    std::cout << "[ fault    ] folder without write access, written as "
              << (root ? "the user nobody" : "this user") << std::endl;
    // The build folder may lie below a folder only its owner can enter, so the helper runs
    // from a copy in a folder that everybody can enter.
    QTemporaryDir reachable;
    ASSERT_TRUE(reachable.isValid());
    const QString program = reachable.filePath(QStringLiteral("writehelper"));
    ASSERT_TRUE(QFile::copy(helper(), program));
    const auto everybody = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                           QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(reachable.path(), everybody));
    ASSERT_TRUE(QFile::setPermissions(program, everybody));
    for (const char* mode : {"replace", "add"}) {
        QProcess p;
        if (root) {
            p.setChildProcessModifier([] {
                if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(77);
            });
        }
        p.start(program, {mode, tree.root(), Old, "new"});
        ASSERT_TRUE(p.waitForFinished(30000)) << p.errorString().toStdString();
        if (p.exitCode() == 77) GTEST_SKIP() << "cannot become the user nobody here";
        const QString out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        EXPECT_EQ(p.exitCode(), 1) << mode << ": " << out.toStdString();
        EXPECT_TRUE(out.contains("no right to write")) << mode << ": " << out.toStdString();
        EXPECT_EQ(tree.get(Old), OldBytes);
        EXPECT_EQ(filesIn(folder), QStringList{"old.csv"});
    }
    QFile::setPermissions(folder, QFile::permissions(folder) | QFile::WriteOwner);
}

// Two programs finishing into one results file at the same time: every block of each is in
// the file, whole and in one piece.
TEST(ConcurrentAppend, TwoProcessesKeepEveryBlock) {
    TempTree tree;
    const int each = 200;
    QProcess a;
    QProcess b;
    a.start(helper(), {"append", tree.root(), "A", QString::number(each)});
    b.start(helper(), {"append", tree.root(), "B", QString::number(each)});
    ASSERT_TRUE(a.waitForFinished(120000));
    ASSERT_TRUE(b.waitForFinished(120000));
    EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardOutput().toStdString();
    EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardOutput().toStdString();

    const BlocksFound found = findBlocks(tree.get("c:\\blocks.csv"));
    std::cout << "[ blocks   ] kept " << found.whole.size() << " of " << 2 * each << ", "
              << found.broken << " broken lines" << std::endl;
    EXPECT_EQ(found.whole.size(), size_t(2 * each));
    EXPECT_EQ(found.broken, 0);
    EXPECT_EQ(filesIn(tree.root()), QStringList{"blocks.csv"});
}

// A file another program keeps locked is not appended to: after the wait it is given the
// append gives up with a reason, and the file is as it was.
TEST(ConcurrentAppend, AFileLockedTooLongIsReportedAndKeptAsItWas) {
    TempTree tree;
    tree.put(Old, OldBytes);
    QFile holder(tree.real(Old));
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
    ASSERT_EQ(filelock::acquire(holder.handle(), 0), 0);
    const WriteOutcome w = appendToFile(tree.drives(), Old, "new", 200);
    EXPECT_FALSE(w.ok);
    EXPECT_TRUE(w.reason.contains("in use for more than 0.2 seconds")) << w.reason.toStdString();
    EXPECT_EQ(tree.get(Old), OldBytes);
    filelock::release(holder.handle());
    EXPECT_TRUE(appendToFile(tree.drives(), Old, "new").ok);
    EXPECT_EQ(tree.get(Old), OldBytes + "new");
}

}  // namespace

}  // namespace velmora
