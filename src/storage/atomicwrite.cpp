#include "storage/atomicwrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

WriteOutcome failure(const QString& reason) {
    return {false, reason};
}

}  // namespace

WriteOutcome replaceFile(const DriveMap& drives, const QString& pathText, const QByteArray& bytes) {
    const auto native = drives.nativePath(pathText);
    if (!native) return failure(QStringLiteral("the drive is not available"));
    return replaceNativeFile(*native, bytes);
}

WriteOutcome replaceNativeFile(const QString& nativePath, const QByteArray& bytes) {
    if (!QFileInfo(nativePath).dir().exists())
        return failure(QStringLiteral("the folder does not exist"));
    QSaveFile file(nativePath);
    if (!file.open(QIODevice::WriteOnly)) return failure(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failure(reason);
    }
    if (!file.commit()) return failure(file.errorString());
    return {true, {}};
}

WriteOutcome appendToFile(const DriveMap& drives, const QString& pathText,
                          const QByteArray& bytes) {
    const auto native = drives.nativePath(pathText);
    if (!native) return failure(QStringLiteral("the drive is not available"));
    if (!QFileInfo(*native).dir().exists())
        return failure(QStringLiteral("the folder does not exist"));
    // Appending is done by writing old and new contents to a new file that then replaces the
    // old one, so a full disk never leaves a results block cut in half.
    QByteArray old;
    if (QFileInfo::exists(*native)) {
        QFile existing(*native);
        if (!existing.open(QIODevice::ReadOnly)) return failure(existing.errorString());
        old = existing.readAll();
    }
    return replaceFile(drives, pathText, old + bytes);
}
