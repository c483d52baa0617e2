#include "storage/testfile.h"

#include <QFile>
#include <QFileInfo>

std::optional<OpenTestFile> openTestFile(const DriveMap& drives, const QString& pathText,
                                         QString* reason) {
    const auto native = drives.nativePath(pathText);
    if (!native) {
        if (reason) *reason = QStringLiteral("the drive is not available");
        return std::nullopt;
    }
    if (QFileInfo(*native).isDir()) {
        if (reason) *reason = QStringLiteral("it is a folder");
        return std::nullopt;
    }
    QFile file(*native);
    if (!file.open(QIODevice::ReadOnly)) {
        if (reason) *reason = file.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (reason) *reason = file.errorString();
        return std::nullopt;
    }
    DecodedText decoded = decodeFileText(bytes);
    return OpenTestFile{RecordReader(std::move(decoded.text)), decoded.encoding};
}
