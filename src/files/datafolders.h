// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/drivemap.h"

#include <QString>

#include <array>
#include <functional>

namespace velmora {

inline constexpr const char* TestRootFolder = "c:\\Test";
inline constexpr const char* TestsFolder = "c:\\Test\\Tests";
inline constexpr const char* ResultsOfTestsFolder = "c:\\Test\\Results";
inline constexpr const char* NewTestFolder = "c:\\Test\\Tests\\NewTest";
inline constexpr const char* ResultsOfNewTestsFolder = "c:\\Test\\Tests\\Results";

// The five folders of the data tree, parents before children.
inline constexpr std::array<const char*, 5> DataFolders = {
    TestRootFolder, TestsFolder, ResultsOfTestsFolder, NewTestFolder, ResultsOfNewTestsFolder};

// Makes sure each folder of the tree exists, creating the missing ones one level at a time.
// `folderFound` is the test for a folder (by default, whether it exists). A folder that can be
// neither found nor made is passed over; the step never stops early. True when the root
// "c:\Test" was missing and has just been made: the tree is new.
bool CreateDataFolders(const DriveMap& drives,
                       const std::function<bool(const QString&)>& folderFound = {});

struct ResultsFolders {
    QString TestFolder;     // the folder cut after its last backslash
    QString ResultsFolder;  // TestFolder + "Results\"
    int CharPos = 0;        // 1-based position of that backslash
};

// Works out, from the text alone, where the results of a test kept in `folder` go.
ResultsFolders DeriveResultsFolder(const QString& folder);

}  // namespace velmora
