#include "storage/testfile.h"

#include <QFile>
#include <QFileInfo>

std::optional<QByteArray> readWholeFile(const QString& nativePath, QString* reason) {
    auto fail = [reason](const QString& why) {
        if (reason) *reason = why;
        return std::nullopt;
    };
    const QFileInfo info(nativePath);
    if (info.isDir()) return fail(QStringLiteral("it is a folder"));
    if (info.exists() && !info.isFile()) return fail(QStringLiteral("it is not a regular file"));
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadOnly)) return fail(file.errorString());
    QByteArray bytes = file.readAll();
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
    return file && isTestHeader(file->reader.ReadRecord());
}
