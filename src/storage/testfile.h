#pragma once

#include "storage/drivemap.h"
#include "storage/recordreader.h"
#include "storage/textencoding.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A test file opened for reading: its whole text, decoded, and a reader over it. The file
// itself is read and closed when it is opened, so no file stays open between events.
struct OpenTestFile {
    RecordReader reader;
    TextEncoding encoding;
};

// The bytes of the file at a real path, read whole and closed again. Nothing for a folder, a
// device or pipe (which may never end) or a file that cannot be read; the reason says why.
std::optional<QByteArray> readWholeFile(const QString& nativePath, QString* reason = nullptr);

// Opens a file by its path text. Nothing when the file cannot be opened; the caller treats
// that as a file that is no test. The reason, when asked for, says why.
std::optional<OpenTestFile> openTestFile(const DriveMap& drives, const QString& pathText,
                                         QString* reason = nullptr);

// Whether the file at a path text opens and its first record passes the accept rule.
bool isTestFile(const DriveMap& drives, const QString& pathText);
