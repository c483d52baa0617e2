// SPDX-License-Identifier: GPL-3.0-or-later
#include "class/resultsscan.h"

#include "results/resultsfiles.h"
#include "results/selection.h"
#include "testfile/testfile.h"

#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentMap>

#include <set>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace velmora {

namespace {

// What the reader says of a block that the end of its file cut off.
bool isCutOffAtEnd(const Problem& p) {
    return p.line > 0 && p.message.startsWith(QLatin1String("a block cut off")) &&
           p.message.contains(QLatin1String("the end of the file"));
}

// Whether the file looks like one still being written: its last block was cut off by its end,
// or its last line has no line end yet.
bool endsUnfinished(const QString& path, const ResultsRead& read) {
    for (const Problem& p : read.problems) {
        if (isCutOffAtEnd(p)) return true;
    }
    const std::unique_ptr<QFile> f = openForReading(path);
    if (!f || f->size() == 0) return false;
    char last = 0;
    return !f->seek(f->size() - 1) || f->read(&last, 1) != 1 || last != '\n';
}

}  // namespace

ResultsFileStamp resultsFileStampOf(const QString& path) {
    ResultsFileStamp s;
#ifndef Q_OS_WIN
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return s;
    s.size = qint64(st.st_size);
    s.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + qint64(st.st_mtim.tv_nsec);
    s.device = quint64(st.st_dev);
    s.inode = quint64(st.st_ino);
#else
    const QFileInfo info(path);
    if (!info.exists()) return s;
    s.size = info.size();
    s.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
#endif
    return s;
}

ResultsScan::ResultsScan(QStringList folders, QLocale home)
    : folders_(std::move(folders)), home_(std::move(home)) {}

bool ResultsScan::rescan() {
    bool changed = false;
    std::vector<Problem> listing;
    QStringList missing;
    std::set<QString> listed;
    std::set<QString> seen;
    struct Reading {
        const QString* path;
        FileEntry* entry;
        ResultsFileStamp before;
    };
    std::vector<Reading> toRead;
    for (const QString& folder : folders_) {
        if (!QFileInfo(folder).isDir()) {
            missing << folder;
            // What was read from it stays until it returns.
            for (const auto& [path, entry] : files_) {
                if (path.startsWith(folder + QLatin1Char('/'))) seen.insert(path);
            }
            continue;
        }
        listed.insert(folder);
        for (const QString& path : resultsFilesIn(folder, listing)) {
            if (!seen.insert(path).second) continue;  // a folder given twice, or inside another
            listed.insert(QFileInfo(path).path());
            const ResultsFileStamp stamp = resultsFileStampOf(path);
            auto it = files_.find(path);
            if (it != files_.end() && it->second.stamp == stamp) continue;
            if (it == files_.end()) it = files_.emplace(path, FileEntry{}).first;
            toRead.push_back({&it->first, &it->second, stamp});
        }
    }
    // Each file is read into its own entry, so the files are read side by side.
    QtConcurrent::blockingMap(toRead,
                              [this](const Reading& r) { readFile(*r.path, *r.entry, r.before); });
    reads_ += qint64(toRead.size());
    if (!toRead.empty()) changed = true;
    for (auto it = files_.begin(); it != files_.end();) {
        if (seen.count(it->first) == 0) {
            it = files_.erase(it);
            changed = true;
        } else {
            ++it;
        }
    }
    const auto sameProblems = [](const std::vector<Problem>& a, const std::vector<Problem>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i].file != b[i].file || a[i].line != b[i].line || a[i].message != b[i].message)
                return false;
        }
        return true;
    };
    if (!sameProblems(listing, listingProblems_) || missing != missing_) changed = true;
    listingProblems_ = std::move(listing);
    missing_ = std::move(missing);
    listedFolders_ = QStringList(listed.begin(), listed.end());
    return changed;
}

void ResultsScan::readFile(const QString& path, FileEntry& entry,
                           const ResultsFileStamp& before) const {
    // Blocks already known keep the time they arrived; they are told apart by their first
    // line, which appending leaves where it was.
    std::map<qsizetype, QDateTime> known;
    for (size_t i = 0; i < entry.read.attempts.size(); ++i) {
        known[entry.read.attempts[i].line] = entry.arrivals[i];
    }
    ResultsRead read;
    readResultsFile(path, read, home_);
    const ResultsFileStamp after = resultsFileStampOf(path);
    const QDateTime modified = QDateTime::fromMSecsSinceEpoch(after.modifiedNs / 1000000);
    entry.arrivals.clear();
    for (const Attempt& a : read.attempts) {
        const auto k = known.find(a.line);
        entry.arrivals.push_back(k != known.end() ? k->second : modified);
    }
    entry.unfinished = endsUnfinished(path, read);
    entry.lastWhole = read.attempts.empty() ? 0 : read.attempts.back().line;
    entry.read = std::move(read);
    entry.modified = modified;
    // A file that changed while it was read keeps the stamp from before, so the next scan
    // reads it again.
    entry.stamp = after == before ? after : ResultsFileStamp{};
}

Attempts ResultsScan::attempts() const {
    Attempts all;
    for (const auto& [path, entry] : files_) {
        for (const Attempt& a : entry.read.attempts) {
            all.push_back(a);
            all.back().order = qsizetype(all.size()) - 1;
        }
    }
    numberAttempts(all);
    return all;
}

std::vector<QDateTime> ResultsScan::arrivals() const {
    std::vector<QDateTime> all;
    for (const auto& [path, entry] : files_) {
        all.insert(all.end(), entry.arrivals.begin(), entry.arrivals.end());
    }
    return all;
}

std::vector<Problem> ResultsScan::problems(const QDateTime& now, int pendingSeconds) const {
    std::vector<Problem> all;
    for (const QString& folder : missing_) {
        all.push_back({folder, 0, QStringLiteral("the folder is not there")});
    }
    all.insert(all.end(), listingProblems_.begin(), listingProblems_.end());
    for (const auto& [path, entry] : files_) {
        // What follows the last whole block of a file still being written is withheld.
        const bool pending = entry.unfinished && entry.modified.secsTo(now) < pendingSeconds;
        for (const Problem& p : entry.read.problems) {
            if (!(pending && (p.line == 0 || p.line > entry.lastWhole))) all.push_back(p);
        }
    }
    return all;
}

QStringList ResultsScan::files() const {
    QStringList all;
    for (const auto& [path, entry] : files_) all << path;
    return all;
}

}  // namespace velmora
