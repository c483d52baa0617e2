// SPDX-License-Identifier: GPL-3.0-or-later
#include "testfile/stringlist.h"

#include <gtest/gtest.h>

namespace velmora {

namespace {

TEST(StringList, ClearEmptiesTheListAndGivesBackItsStorage) {
    // A combination of large tests fills such lists with hundreds of thousands of items;
    // once they are emptied, their storage must not stay with the program.
    StringList list;
    for (qsizetype i = 0; i < 100000; ++i) list.setItem(i, QStringLiteral("item"));
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.items().capacity(), 0);
    EXPECT_EQ(list.item(0), QString());
    list.setItem(0, QStringLiteral("again"));
    EXPECT_EQ(list.items(), QStringList{QStringLiteral("again")});
}

}  // namespace

}  // namespace velmora
