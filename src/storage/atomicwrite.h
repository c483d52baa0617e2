#pragma once

#include "storage/drivemap.h"

#include <QByteArray>
#include <QString>

// What became of a write: the file is complete, or nothing changed and `reason` says why.
struct WriteOutcome {
    bool ok = false;
    QString reason;
};

// Replaces the file at a path text with the bytes, all or nothing: a failure at any point
// leaves the old file (or no file) as it was.
WriteOutcome replaceFile(const DriveMap& drives, const QString& pathText, const QByteArray& bytes);
// The same for a file named by a real path, as the command-line tools are given them.
WriteOutcome replaceNativeFile(const QString& nativePath, const QByteArray& bytes);
// Adds the bytes at the end of the file, creating it when missing. A failure leaves the old
// contents whole and reports why; the new bytes are then not in the file.
WriteOutcome appendToFile(const DriveMap& drives, const QString& pathText, const QByteArray& bytes);
