// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace velmora {

// Exit statuses of the checker.
inline constexpr int CheckAllCanBeTaken = 0;
inline constexpr int CheckSomeCannotBeTaken = 1;
inline constexpr int CheckUsageOrReadError = 2;

// Runs the checker on its arguments (without the program name): reports go to `out`, usage
// errors and files that cannot be read to `err`. Returns the exit status; a usage error or an
// unreadable file outranks a file that cannot be taken.
int runCheckCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

QString checkHelpText();

}  // namespace velmora
