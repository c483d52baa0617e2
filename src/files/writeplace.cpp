// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/writeplace.h"

#include "files/filename.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace velmora {

// Finds the words for a write that cannot be done: from the path alone before it is tried, or from
// the error number afterwards. obstacleToWriting() looks at the target, then its name, then the
// folders above it; whyNotOpened() considers the file first and leaves the rest to
// whyNotCreated().
std::optional<QString> obstacleToWriting(const QString& path) {
    const QFileInfo target(path);
    if (target.isDir())
        return QCoreApplication::translate("velmora::Files", "%1 is a folder, not a file")
            .arg(path);
    const qsizetype bytes = fileNameBytes(target.fileName());
    if (bytes > FileNameMaxBytes) {
        return QCoreApplication::translate(
                   "velmora::Files",
                   "the file name is too long: %1 bytes, where the file system "
                   "allows %2")
            .arg(QString::number(bytes), QString::number(FileNameMaxBytes));
    }
    // The nearest part of the path that is there tells whether a file is in the way.
    const QString folder = target.absolutePath();
    QString at = folder;
    // Climbs to the nearest folder that exists. For "/a/b/c/x.csv" with only "/a" there, it stops
    // at "/a" and "/a/b/c" is told as missing; were "/a/b" a file, the climb would end there and
    // name it.
    while (!QFileInfo(at).isDir()) {
        if (QFileInfo(at).exists())
            return QCoreApplication::translate("velmora::Files", "%1 is a file, not a folder")
                .arg(at);
        const QString parent = QFileInfo(at).absolutePath();
        // The root is its own parent; without this the climb could go on forever.
        if (parent == at) break;
        at = parent;
    }
    if (at != folder)
        return QCoreApplication::translate("velmora::Files", "the folder %1 does not exist")
            .arg(folder);
    return std::nullopt;
}

namespace {

QString noRightIn(const QString& folder) {
    return QCoreApplication::translate("velmora::Files",
                                       "there is no right to write in the folder %1")
        .arg(folder);
}

}  // namespace

QString whyNotCreated(int error, const QString& folder) {
    // These errors can have other causes, so the folder is blamed only when it really is not
    // writable.
    if ((error == EACCES || error == EPERM) && !QFileInfo(folder).isWritable()) {
        return noRightIn(folder);
    }
    return qt_error_string(error);
}

QString whyNotOpened(int error, const QString& path, const QString& folder) {
    const QFileInfo info(path);
    if ((error == EACCES || error == EPERM) && info.exists() && !info.isWritable()) {
        return QCoreApplication::translate("velmora::Files",
                                           "there is no right to write to the file %1")
            .arg(path);
    }
    return whyNotCreated(error, folder);
}

}  // namespace velmora
