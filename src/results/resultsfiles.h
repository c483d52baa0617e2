// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/attempt.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace velmora {

// The results files (names ending in "Results.csv", in any letter case) of a folder and its
// folders, in path order; links to folders are not followed. A link to a file is passed over,
// and added to `problems` with the reason, when another user made it in a folder that is
// sticky and writable by everyone, or when its maker could not read the file it leads to. A
// folder that cannot be listed is added to `problems` with the system's reason, instead of
// passing for an empty one.
QStringList resultsFilesIn(const QString& folder, std::vector<Problem>& problems);

}  // namespace velmora
