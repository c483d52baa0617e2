// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/drivemap.h"
#include "testfile/recordreader.h"
#include "testfile/textdecoder.h"
#include "testfile/textencoding.h"

#include <QFile>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace velmora {

// A test file open for reading, its records decoded as they are read: memory holds a piece of
// the file at a time, never the whole of it. The file closes when this goes.
class OpenTestFile {
public:
    // Takes a device open for reading at its start (a file, or a buffer in tests), read
    // `pieceBytes` at a time.
    explicit OpenTestFile(std::unique_ptr<QIODevice> device, qsizetype pieceBytes = 64 * 1024);
    // The reader reads through the decoder held here, so this stays where it was made.
    OpenTestFile(const OpenTestFile&) = delete;
    OpenTestFile& operator=(const OpenTestFile&) = delete;

    RecordReader reader;
    TextEncoding encoding() const { return decoder_.encoding(); }
    // The form of the bytes the reader takes (see ByteForm), once it has taken some.
    ByteForm byteForm() const { return decoder_.byteForm(); }
    // The device failed before the text's end.
    bool failed() const { return decoder_.failed(); }

    // Runs one reading step, `read`, on the reader. When the text it read turns out not to be
    // UTF-8, the reader stops there as at the end of the file; the file is then read again
    // from its start as Windows-1252 and `read` runs once more, on a fresh reader. A step
    // must therefore set everything it fills, as a step run once would. Text read after the
    // step keeps the encoding it settled: bytes there that are not UTF-8 read as U+FFFD.
    void readRecords(const std::function<void(RecordReader&)>& read);

private:
    std::unique_ptr<QIODevice> device_;
    TextDecoder decoder_;
};

// A file at a real path opened for reading. Nothing for a folder, a device or pipe (which may
// never end) or a file that cannot be opened; the reason says why.
std::unique_ptr<QFile> openForReading(const QString& nativePath, QString* reason = nullptr);

// The whole of a file at a real path, opened as above, for files that are read at once (the
// results files); the reason says why there is nothing.
std::optional<QByteArray> readWholeFile(const QString& nativePath, QString* reason = nullptr);

// Opens a file by its path text. Nothing when the file cannot be opened; the caller treats
// that as a file that is no test. The reason, when asked for, says why.
std::optional<OpenTestFile> openTestFile(const DriveMap& drives, const QString& pathText,
                                         QString* reason = nullptr);

// Whether the file at a path text opens and its first record passes the accept rule. Reads
// only as much of the first field as that takes.
bool isTestFile(const DriveMap& drives, const QString& pathText);

}  // namespace velmora
