// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/recentfiles.h"

#include "files/atomicwrite.h"
#include "testfile/testfile.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace velmora {

RecentFiles::RecentFiles(QString storePath) : storePath_(std::move(storePath)) {
    reload();
}

void RecentFiles::reload() {
    files_.clear();
    if (storePath_.isEmpty() || !QFileInfo::exists(storePath_)) return;
    const std::unique_ptr<QFile> file = openForReading(storePath_);
    if (!file) return;
    // The list is read no further than its entries can reach, so that a store grown huge (by
    // another program, a fault) costs the editor's start nothing; an entry it cuts is dropped.
    QByteArray bytes = file->read(MostStoreBytes + 1);
    if (bytes.size() > MostStoreBytes) bytes.truncate(bytes.lastIndexOf('\n') + 1);
    for (const QString& line : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
        if (!line.isEmpty() && !files_.contains(line) && files_.size() < MaxFiles) {
            files_.append(line);
        }
    }
}

void RecentFiles::add(const QString& nativePath) {
    // The store holds a path a line.
    if (nativePath.contains(QLatin1Char('\n'))) return;
    files_.removeAll(nativePath);
    files_.prepend(nativePath);
    while (files_.size() > MaxFiles) files_.removeLast();
    store();
}

void RecentFiles::remove(const QString& nativePath) {
    if (files_.removeAll(nativePath) > 0) store();
}

void RecentFiles::store() const {
    if (storePath_.isEmpty()) return;
    // The list is a convenience: when it cannot be kept, the editing goes on without it.
    QDir().mkpath(QFileInfo(storePath_).absolutePath());
    replaceNativeFile(storePath_, (files_.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

}  // namespace velmora
