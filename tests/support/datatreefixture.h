// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/datafolders.h"
#include "support/temptree.h"

#include <gtest/gtest.h>

namespace velmora {

// A test over a fresh data tree (see TempTree), whose drive map the window under test is
// given. The data folders are made first for windows that expect them; the main window makes
// its own at start-up, so its tests leave them to it.
class DataTreeFixture : public ::testing::Test {
protected:
    enum class Folders { Made, LeftToTheProgram };
    explicit DataTreeFixture(Folders folders = Folders::Made,
                             TempTree::Drives drives = TempTree::Drives::HomeOnly)
        : tree(drives) {
        if (folders == Folders::Made) CreateDataFolders(tree.drives());
    }

    TempTree tree;
};

}  // namespace velmora
