// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace velmora {

// Exit statuses of velmora-convert.
inline constexpr int ConvertedAll = 0;
inline constexpr int ConvertedSomeLeftOut = 1;
inline constexpr int ConvertFailed = 2;

// Runs velmora-convert on its arguments (without the program name): the summary goes to `out`,
// the questions left out (FILE:LINE: why), notes and errors to `err`. Returns the exit status.
// When it is ConvertFailed, no output file was written.
int runConvertCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

QString convertHelpText();

}  // namespace velmora
