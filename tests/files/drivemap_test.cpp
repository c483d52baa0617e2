// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/drivemap.h"

#include "support/temptree.h"
#include "support/testfilebuilder.h"
#include "testfile/testfile.h"

#include <gtest/gtest.h>

#include <optional>

#include <pwd.h>
#include <unistd.h>

namespace velmora {

namespace {

// Checks how DriveMap brings drive-letter paths into one usual form and turns them into native
// paths, and how it finds drive c: on the running system. The first tests share this map made in
// memory: c: and d: are ready, while e: is listed but not ready, which is a different state from a
// letter that is not in the map. The last two use a temporary tree and the real environment
// instead.
DriveMap twoDrives() {
    return DriveMap({{"c:", "/home/u", true, "home"},
                     {"d:", "/mnt/d", true, "d"},
                     {"e:", "/mnt/e", false, "e"}});
}

struct NormCase {
    const char* input;
    const char* expected;
};

class NormalisedTable : public ::testing::TestWithParam<NormCase> {};

TEST_P(NormalisedTable, GivesTheUsualForm) {
    DriveMap map = twoDrives();
    // Only d: gets a current folder, so d:sub becomes d:\work\now\sub, while a bare c: gives its
    // root.
    map.setCurrentFolder("d:", "d:\\work\\now");
    EXPECT_EQ(map.normalised(QString::fromUtf8(GetParam().input)).toStdString(),
              GetParam().expected);
}

// In c:\a\..\..\..\b the first .. removes a and the other two find nothing left to remove, so the
// result is c:\b.
INSTANTIATE_TEST_SUITE_P(
    Paths, NormalisedTable,
    ::testing::Values(NormCase{"c:\\Test\\Tests", "c:\\Test\\Tests"},
                      NormCase{"C:\\Test\\", "c:\\Test"}, NormCase{"c:\\", "c:\\"},
                      NormCase{"c:\\\\x.csv", "c:\\x.csv"}, NormCase{"c:", "c:\\"},
                      NormCase{"d:", "d:\\work\\now"}, NormCase{"d:sub", "d:\\work\\now\\sub"},
                      NormCase{"c:\\a\\..\\..\\..\\b", "c:\\b"},
                      NormCase{"c:\\a\\.\\b", "c:\\a\\b"}, NormCase{"q:\\x", ""},
                      NormCase{"Test", ""}, NormCase{"", ""}));

TEST(DriveMap, NativePathsStayInsideTheDrive) {
    const DriveMap map = twoDrives();
    EXPECT_EQ(map.nativePath("c:\\Test\\Tests").value(), QStringLiteral("/home/u/Test/Tests"));
    EXPECT_EQ(map.nativePath("c:\\").value(), QStringLiteral("/home/u"));
    // The step up stops at the drive's root; /home/u/../etc would be /home/etc, outside the drive.
    EXPECT_EQ(map.nativePath("c:\\..\\etc").value(), QStringLiteral("/home/u/etc"));
    EXPECT_EQ(map.nativePath("d:\\x").value(), QStringLiteral("/mnt/d/x"));
    EXPECT_FALSE(map.nativePath("e:\\x").has_value());
    EXPECT_FALSE(map.isReady("e:"));
    EXPECT_FALSE(map.nativePath("z:\\x").has_value());
}

TEST(DriveMap, DoubledBackslashAfterRootOpensTheSameFile) {
    TempTree tree;
    tree.put("c:\\x.csv", TestFileBuilder("T").noEnd());
    auto file = openTestFile(tree.drives(), "c:\\\\x.csv");
    ASSERT_TRUE(file.has_value());
    EXPECT_TRUE(isTestHeader(file->reader.ReadRecord()));
}

// Drive c: is the home folder: HOME where it is set, the user database's where HOME is unset
// or empty, never the file system's root.
TEST(DriveMap, ThisSystemHasHomeAsDriveC) {
    const QByteArray saved = qgetenv("HOME");
    // qgetenv gives an empty array both for an unset and for an empty variable, so this flag
    // decides which of the two is put back.
    const bool wasSet = qEnvironmentVariableIsSet("HOME");
    const passwd* user = ::getpwuid(::geteuid());
    ASSERT_NE(user, nullptr);
    // Copied now because getpwuid returns static storage that a later call may overwrite.
    const QString fromDatabase = QString::fromLocal8Bit(user->pw_dir);
    struct Case {
        const char* home;  // nullptr: unset
        QString drive;
    };
    const Case cases[] = {
        {"/srv/class/jane", "/srv/class/jane"}, {nullptr, fromDatabase}, {"", fromDatabase}};
    for (const Case& c : cases) {
        c.home ? qputenv("HOME", c.home) : qunsetenv("HOME");
        const std::optional<DriveMap> map = DriveMap::forThisSystem();
        ASSERT_TRUE(map.has_value());
        ASSERT_FALSE(map->drives().empty());
        EXPECT_EQ(map->drives().front().letter, QStringLiteral("c:"));
        EXPECT_EQ(map->drives().front().root, c.drive) << (c.home ? c.home : "(unset)");
        EXPECT_TRUE(map->isReady("c:"));
    }
    wasSet ? qputenv("HOME", saved) : qunsetenv("HOME");
}

}  // namespace

}  // namespace velmora
