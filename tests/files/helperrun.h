// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/temptree.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

// Runs the write helper as a process of its own and collects its exit code and output, and gives
// tests small functions to set up and inspect files on the real disk.
struct HelperRun {
    int code = -1;  // -1: did not finish in time
    QString out;
};

// The write helper: "replace", "add" or "report" of `text` at the path text under the tree.
inline HelperRun write(const TempTree& tree, const char* mode, const QString& path,
                       const QByteArray& text, const QString& stdoutFile = {}) {
    QProcess p;
    // With a file given, the output is appended there and out stays empty.
    if (!stdoutFile.isEmpty()) p.setStandardOutputFile(stdoutFile, QIODevice::Append);
    p.start(QStringLiteral(VELMORA_WRITE_HELPER),
            {QString::fromLatin1(mode), tree.root(), path, QString::fromUtf8(text)});
    HelperRun r;
    if (!p.waitForFinished(20000)) {
        p.kill();
        // This second wait lets the killed process end before p is destroyed.
        p.waitForFinished();
        return r;
    }
    r.code = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    return r;
}

inline QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// lstat does not follow links, so a link reports S_IFLNK even when it dangles; 0 means the path
// could not be looked up.
inline mode_t typeOf(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    return st.st_mode & S_IFMT;
}

inline QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The owner is set first because chown may clear set-ID bits that chmod is to set.
inline bool setMode(const QString& path, mode_t mode, uid_t owner = 0, gid_t group = 0) {
    const QByteArray p = QFile::encodeName(path);
    return ::chown(p.constData(), owner, group) == 0 && ::chmod(p.constData(), mode) == 0;
}

}  // namespace velmora
