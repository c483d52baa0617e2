// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/attempt.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace velmora {

// The results files (names ending in "Results.csv", in any letter case) of a folder and its
// folders, in path order; links to folders are not followed. A link to a file is passed over,
// and added to `problems` with the reason, when another user made it in a folder that is
// sticky and writable by everyone, or when its maker could not read the file it leads to. A
// folder that cannot be listed is added to `problems` with the system's reason, instead of
// passing for an empty one. Each folder is held open as it is listed, so one swapped for a
// link meanwhile leads the listing nowhere else.
QStringList resultsFilesIn(const QString& folder, std::vector<Problem>& problems);

// Opens a results file for reading as a write would reach it (see files/writetarget.h): each
// folder of the path held open on the way, a link followed only where the rules of shared
// folders allow it, and only when every other user whose link led there could read the file
// themselves. Nothing, with `problem` saying why ("passed over: ..." or "cannot be read: ..."),
// for a file it does not open or that is no regular file.
std::unique_ptr<QFile> openResultsFile(const QString& path, QString* problem);

}  // namespace velmora
