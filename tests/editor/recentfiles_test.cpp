// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/recentfiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora {

namespace {

// The store is read only as far as its entries can reach: a store grown huge is not read
// whole, and the entry the bound cuts is dropped, not kept cut short.
TEST(RecentFiles, OnlyTheStartOfTheStoreIsRead) {
    const QByteArray huge(4 << 20, 'y');
    const struct {
        const char* what;
        QByteArray store;
        QStringList files;
    } cases[] = {
        {"a usual store", "/a/x.csv\n/b/z.csv\n", {"/a/x.csv", "/b/z.csv"}},
        {"a line past the bound", "/a/x.csv\n" + huge + "\n/b/z.csv\n", {"/a/x.csv"}},
        {"a store without line ends", huge, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        QFile f(dir.filePath("recent-files"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.store);
        f.close();
        EXPECT_EQ(RecentFiles(f.fileName()).files(), c.files);
    }
}

}  // namespace

}  // namespace velmora
