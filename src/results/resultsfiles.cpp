// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/resultsfiles.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifndef Q_OS_WIN
#include <dirent.h>
#endif

namespace velmora {

namespace {

// Whether the folder's entries can be listed; the system's reason when not. Qt's listing
// takes a folder it cannot open for an empty one.
bool canList(const QString& folder, QString& reason) {
#ifdef Q_OS_WIN
    const bool ok = QFileInfo(folder).isReadable();
    if (!ok) reason = QStringLiteral("permission denied");
    return ok;
#else
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) {
        // errno is read at once, before another call can overwrite it.
        reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    ::closedir(dir);
    return true;
#endif
}

}  // namespace

QStringList resultsFilesIn(const QString& folder, std::vector<Problem>& problems) {
    QStringList files;
    QStringList folders{folder};
    while (!folders.isEmpty()) {
        // Folders wait on a stack instead of being searched by recursion. The order of the visits
        // does not matter, because the files are sorted at the end.
        const QString at = folders.takeLast();
        if (QString reason; !canList(at, reason)) {
            problems.push_back({at, 0, QStringLiteral("cannot be read: ") + reason});
            continue;
        }
        // Lists one level only, so that each folder below passes through canList in its own turn.
        QDirIterator it(at, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        while (it.hasNext()) {
            const QFileInfo info = it.nextFileInfo();
            if (info.isDir()) {
                // A link could lead back to a folder above it and keep the search going round.
                // Links to files are still taken.
                if (!info.isSymLink()) folders << info.filePath();
            } else if (info.fileName().endsWith(QLatin1String("Results.csv"),
                                                Qt::CaseInsensitive)) {
                files << info.filePath();
            }
        }
    }
    // Makes the reading order independent of how the file system lists entries.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace velmora
