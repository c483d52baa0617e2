// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace velmora {

// Exit statuses of velmora-results.
inline constexpr int ResultsAllRead = 0;
inline constexpr int ResultsSomeReported = 1;
inline constexpr int ResultsUsageOrNothingRead = 2;

// Runs velmora-results on its arguments (without the program name). Without files or folders
// it reads the data tree's two results folders, found through `defaultFolders` (real paths).
// The tables go to `out`; what was not read, and usage errors, to `err`. Returns the exit
// status: 2 on a usage error, when no attempt could be read, or when a report file could not
// be written; 1 when some of the input was reported; 0 otherwise.
int runResultsCommand(const QStringList& arguments, const QStringList& defaultFolders,
                      QTextStream& out, QTextStream& err, const QLocale& home = QLocale());

QString resultsHelpText();

}  // namespace velmora
