// SPDX-License-Identifier: GPL-3.0-or-later
// Appends on a disk that fails part of the way (write, ftruncate or close failing with EIO,
// as a stand-in preloaded into the write helper makes them): a block is on the disk at most
// once, a failure is told in the system's words, and no file the append made is left.
#include "support/temptree.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

namespace velmora {

namespace {

struct FaultCase {
    const char* what;
    const char* failing;
    std::optional<QByteArray> old;
    int code;
    std::optional<QByteArray> after;  // nothing: no file
};

TEST(AppendFaults, ABlockIsOnTheDiskAtMostOnceAndNoEmptyFileStays) {
    const FaultCase cases[] = {
        // The bytes were synced before the close: they are there, so it is a success, and a
        // Retry that would add them a second time is never offered.
        {"a close failing after the synced write", "close", QByteArray("EOR\r\n"), 0,
         QByteArray("EOR\r\nBOR")},
        {"a close failing on a new file", "close", std::nullopt, 0, QByteArray("BOR")},
        {"a write and a truncate failing on a new file", "write,ftruncate", std::nullopt, 1,
         std::nullopt},
        {"a write and a truncate failing on a file there", "write,ftruncate", QByteArray("EOR\r\n"),
         1, QByteArray("EOR\r\n")},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree tree;
        if (c.old) tree.put("c:\\r.csv", *c.old);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LD_PRELOAD", QStringLiteral(VELMORA_FAIL_IO));
        env.insert("VELMORA_FAIL", QString::fromLatin1(c.failing));
        // Under AddressSanitizer the stand-in may come first among the libraries.
        const QString asan = env.value("ASAN_OPTIONS");
        env.insert("ASAN_OPTIONS", asan + (asan.isEmpty() ? "" : ":") + "verify_asan_link_order=0");
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VELMORA_WRITE_HELPER), {"add", tree.root(), "c:\\r.csv", "BOR"});
        ASSERT_TRUE(p.waitForFinished(20000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        EXPECT_EQ(p.exitCode(), c.code) << out.toStdString();
        if (c.code != 0) {
            EXPECT_EQ(out, qt_error_string(EIO));
        }
        EXPECT_EQ(tree.exists("c:\\r.csv"), c.after.has_value());
        if (c.after && tree.exists("c:\\r.csv")) {
            EXPECT_EQ(tree.get("c:\\r.csv"), *c.after);
        }
    }
}

}  // namespace

}  // namespace velmora
