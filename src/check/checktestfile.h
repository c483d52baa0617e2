// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/checkresult.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>

namespace velmora {

// Reads a test file as the program's loader does, with the same reader, rules and limits,
// and tells whether it can be taken, how many questions are used, and what to look at.
// The file is read as a stream, keeping only what the findings need: the loader's rows and,
// of every other record, what is wrong with it.
// The device is read `pieceBytes` at a time (tests read it a few bytes at a time, which no
// record survives whole, to see that the result does not depend on it).
CheckResult checkTestDevice(std::unique_ptr<QIODevice> device, qsizetype pieceBytes = 64 * 1024);
// For tests only: the same for a file's bytes held in memory.
CheckResult checkTestBytes(const QByteArray& bytes);
// The same for a file named by a real path; not readable when it cannot be opened or read.
CheckResult checkTestFile(const QString& path);

}  // namespace velmora
