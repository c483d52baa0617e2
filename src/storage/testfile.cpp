/*
 * Turns a path text into a record reader: the drive map gives the real path, the bytes are read
 * whole, then decoded, and a failure before decoding comes back as nullopt.
 */
#include "storage/testfile.h"

#include "storage/nativenames.h"

#include <QFile>

std::optional<QByteArray> readWholeFile(const QString& nativePath, QString* reason) {
    auto fail = [reason](const QString& why) {
        if (reason) *reason = why;
        return std::nullopt;
    };
    QFile file;
    if (!openForReading(file, nativePath, reason)) return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll reports no error itself, so without this check a read that failed partway would pass
    // for a shorter file.
    if (file.error() != QFileDevice::NoError) return fail(file.errorString());
    return bytes;
}

std::optional<OpenTestFile> openTestFile(const DriveMap& drives, const QString& pathText,
                                         QString* reason) {
    const auto native = drives.nativePath(pathText);
    if (!native) {
        if (reason) *reason = QStringLiteral("the drive is not available");
        return std::nullopt;
    }
    const auto bytes = readWholeFile(*native, reason);
    if (!bytes) return std::nullopt;
    DecodedText decoded = decodeFileText(*bytes);
    return OpenTestFile{RecordReader(std::move(decoded.text)), decoded.encoding};
}

bool isTestFile(const DriveMap& drives, const QString& pathText) {
    auto file = openTestFile(drives, pathText);
    // An empty file opens but gives four empty fields, so it is no test.
    return file && isTestHeader(file->reader.ReadRecord());
}
