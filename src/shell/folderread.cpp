// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/folderread.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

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

// Sorted as QDir sorts by name without regard to case: by the lower-case name, names that
// differ only in case in the order the folder gave them.
QStringList sortedByName(QStringList names) {
    std::vector<QString> keys;
    keys.reserve(size_t(names.size()));
    for (const QString& n : names) keys.push_back(n.toLower());
    std::vector<qsizetype> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return keys[size_t(a)] < keys[size_t(b)]; });
    QStringList out;
    out.reserve(names.size());
    for (const qsizetype i : order) out << names[i];
    return out;
}

FolderEntries read(const QString& nativePath) {
    QStringList folders, files;
    QDirIterator it(nativePath, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        if (info.isDir()) {
            if (!info.isHidden()) folders << info.fileName();
        } else if (info.isFile()) {
            files << info.fileName();
        }
    }
    return {sortedByName(std::move(folders)), sortedByName(std::move(files))};
}

}  // namespace

const FolderEntries& readFolder(const QString& nativePath, bool fresh) {
    LastRead& r = last();
    const QDateTime modified = QFileInfo(nativePath).lastModified();
    if (!fresh && r.valid && r.path == nativePath && r.modified == modified) return r.entries;
    // Forgotten once the current event has been handled: a later event reads afresh.
    if (!r.valid && QCoreApplication::instance()) {
        QTimer::singleShot(0, QCoreApplication::instance(), [] { last().valid = false; });
    }
    r.entries = read(nativePath);
    r.path = nativePath;
    r.modified = modified;
    r.valid = true;
    return r.entries;
}
