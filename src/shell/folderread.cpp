// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/folderread.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QTimer>

namespace velmora {

namespace {

// Keeps the latest folder listing in one shared slot and returns a reference into it, which the
// next read overwrites. A zero timer ends its validity on a later event loop turn.
struct LastRead {
    bool valid = false;
    QString path;
    QDateTime modified;
    FolderEntries entries;
};

LastRead& last() {
    static LastRead read;
    return read;
}

}  // namespace

const FolderEntries& readFolder(const QString& nativePath, bool fresh) {
    LastRead& r = last();
    // Taken before the read, so a change during it can still differ from the stored time.
    const QDateTime modified = QFileInfo(nativePath).lastModified();
    if (!fresh && r.valid && r.path == nativePath && r.modified == modified) return r.entries;
    // Forgotten once the current event has been handled: a later event reads afresh.
    if (!r.valid && QCoreApplication::instance()) {
        QTimer::singleShot(0, QCoreApplication::instance(), [] { last().valid = false; });
    }
    r.entries = readFolderEntries(nativePath);
    r.path = nativePath;
    r.modified = modified;
    r.valid = true;
    return r.entries;
}

}  // namespace velmora
