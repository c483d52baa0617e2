#pragma once

#include "check/checkresult.h"

#include <QByteArray>
#include <QString>

// Reads a test file as the program's loader does, with the same reader, rules and limits,
// and tells whether it can be taken, how many questions are used, and what to look at.
CheckResult checkTestBytes(const QByteArray& bytes);
// The same for a file named by a real path; not readable when it cannot be opened or read.
CheckResult checkTestFile(const QString& path);
