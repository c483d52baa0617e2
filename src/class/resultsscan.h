// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/attempt.h"
#include "results/resultsreader.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace velmora {

// What the file system says of a file, enough to tell that it changed or was replaced.
struct ResultsFileStamp {
    qint64 size = -1;
    qint64 modifiedNs = 0;
    quint64 device = 0, inode = 0;
    bool operator==(const ResultsFileStamp&) const = default;
};

// The stamp of the file at a real path; size -1 when it cannot be looked at.
ResultsFileStamp resultsFileStampOf(const QString& path);

// The results files of a set of folders, read again only where they changed. Each scan lists
// the folders, reads the files that are new or whose stamp changed, and drops the files that
// are gone. A block still being written (its EOR line not there yet) is left out until it is
// whole, as every cut-off block is; a file that changed while it was read is read again at the
// next scan. A folder that cannot be found is remembered as missing, and what was read from it
// before is kept until it returns, when it is read as any folder is. Nothing is written.
// Not thread-safe: one thread scans and asks.
class ResultsScan {
public:
    explicit ResultsScan(QStringList folders, QLocale home = QLocale());

    // Lists and reads as above; true when the attempts or the problems changed.
    bool rescan();

    // Every attempt of every file, files in path order, each numbered among the student's
    // attempts at its test (Attempt::number).
    Attempts attempts() const;
    // When each of those attempts was first seen: its file's modification time at the reading
    // that first held it, in the same order.
    std::vector<QDateTime> arrivals() const;
    // What could not be read, the missing folders first. A file changed less than `pendingSeconds`
    // before `now` whose end is not whole yet is still being written: what follows its last whole
    // block is not told.
    std::vector<Problem> problems(const QDateTime& now, int pendingSeconds = 60) const;
    // The folders given that are not there now.
    QStringList missingFolders() const { return missing_; }
    // The folders (the given ones and their folders) present at the last scan, and the files.
    QStringList watchedFolders() const { return listedFolders_; }
    QStringList files() const;
    // How many times a file was read since the start.
    qint64 readsDone() const { return reads_; }

private:
    struct FileEntry {
        ResultsFileStamp stamp;
        ResultsRead read;
        std::vector<QDateTime> arrivals;  // per attempt of `read`
        bool unfinished = false;          // its last block or line is not whole yet
        qsizetype lastWhole = 0;          // the first line of its last whole block
        QDateTime modified;
    };
    // Reads one file into its entry; safe on several threads at once for different entries.
    void readFile(const QString& path, FileEntry& entry, const ResultsFileStamp& before) const;

    QStringList folders_;
    QLocale home_;
    std::map<QString, FileEntry> files_;
    std::vector<Problem> listingProblems_;
    QStringList missing_;
    QStringList listedFolders_;
    qint64 reads_ = 0;
};

}  // namespace velmora
