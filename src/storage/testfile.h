#pragma once

#include "storage/drivemap.h"
#include "storage/recordreader.h"
#include "storage/textencoding.h"

#include <QString>

#include <optional>

// A test file opened for reading: its whole text, decoded, and a reader over it. The file
// itself is read and closed when it is opened, so no file stays open between events.
struct OpenTestFile {
    RecordReader reader;
    TextEncoding encoding;
};

// Opens a file by its path text. Nothing when the file cannot be opened; the caller treats
// that as a file that is no test. The reason, when asked for, says why.
std::optional<OpenTestFile> openTestFile(const DriveMap& drives, const QString& pathText,
                                         QString* reason = nullptr);
