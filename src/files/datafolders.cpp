// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/datafolders.h"

namespace velmora {

bool CreateDataFolders(const DriveMap& drives,
                       const std::function<bool(const QString&)>& folderFound) {
    bool rootMade = false;
    for (const char* folder : DataFolders) {
        const QString path = QString::fromLatin1(folder);
        const bool found = folderFound ? folderFound(path) : drives.folderExists(path);
        if (!found) {
            const bool made = drives.makeFolder(path);
            // This compares pointers, not text; it matches because `folder` is copied out of the
            // same array.
            if (folder == DataFolders.front()) rootMade = made;
        }
    }
    return rootMade;
}

ResultsFolders DeriveResultsFolder(const QString& folder) {
    ResultsFolders result;
    // Counts the characters kept: "c:\Test\Tests\NewTest" stops at 14, giving
    // "c:\Test\Tests\Results\". Text ending in a backslash is kept whole; without any backslash
    // the count is 0 and the result is just "Results\".
    qsizetype pos = folder.size();
    while (pos > 0 && folder[pos - 1] != QLatin1Char('\\')) --pos;
    result.CharPos = static_cast<int>(pos);
    result.TestFolder = folder.left(pos);
    result.ResultsFolder = result.TestFolder + QLatin1String("Results\\");
    return result;
}

}  // namespace velmora
