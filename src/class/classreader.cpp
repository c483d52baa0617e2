// SPDX-License-Identifier: GPL-3.0-or-later
#include "class/classreader.h"

#include <set>

namespace velmora {

namespace {

// Watching every file of a large archive would spend the user's inotify watches; past this
// the poll alone finds the changes of the rest.
constexpr qsizetype MaxWatchedFiles = 2000;

// Scans the results folders and hands over snapshots, driven by three sources: the file system
// watcher, the poll timer and direct calls. Changes seen by the watcher pass through a short timer
// into refresh, which scans, renews the watches and calls handOver if there is something new to
// show. The selection, the generation count and the problems last shown are kept between scans.
// start() must run before the other slots, since it makes the timers and the watcher.
bool sameProblems(const std::vector<Problem>& a, const std::vector<Problem>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].file != b[i].file || a[i].line != b[i].line || a[i].message != b[i].message)
            return false;
    }
    return true;
}

}  // namespace

ClassReader::ClassReader(QStringList folders, QLocale home, int pollMs,
                         std::function<QDateTime()> now)
    : scan_(std::move(folders), std::move(home)), now_(std::move(now)), pollMs_(pollMs) {}

void ClassReader::start() {
    // Made here, on the reading thread, so that their events arrive on it.
    watcher_ = new QFileSystemWatcher(this);
    poll_ = new QTimer(this);
    soon_ = new QTimer(this);
    soon_->setSingleShot(true);
    soon_->setInterval(40);
    connect(soon_, &QTimer::timeout, this, &ClassReader::refresh);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &ClassReader::scanSoon);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, &ClassReader::scanSoon);
    connect(poll_, &QTimer::timeout, this, &ClassReader::refresh);
    poll_->start(pollMs_);
    // The first scan is handed over whatever it finds, so the window gets a snapshot even from
    // empty folders.
    scan_.rescan();
    watch();
    handOver();
}

void ClassReader::setSelection(const AttemptSelection& selection) {
    selection_ = selection;
    handOver();
}

void ClassReader::scanSoon() {
    // A running timer is not restarted, so steady writing cannot put the scan off: changes at 0,
    // 10 and 30 ms lead to one scan at about 40 ms.
    if (!soon_->isActive()) soon_->start();
}

void ClassReader::refresh() {
    const bool changed = scan_.rescan();
    if (changed) watch();
    // The problems are asked for with the current time, so they can differ even when the scan
    // found no change in the files.
    if (changed || !sameProblems(scan_.problems(now_()), shownProblems_)) handOver();
}

void ClassReader::watch() {
    std::set<QString> wanted;
    for (const QString& f : scan_.watchedFolders()) wanted.insert(f);
    const QStringList files = scan_.files();
    for (qsizetype i = 0; i < files.size() && i < MaxWatchedFiles; ++i) wanted.insert(files[i]);
    QStringList gone, fresh;
    // Asked of the watcher each time rather than remembered, since Qt drops a path by itself once
    // it is removed or renamed. A path that is back then counts as fresh and is added again.
    const QStringList now = watcher_->files() + watcher_->directories();
    const std::set<QString> watched(now.begin(), now.end());
    for (const QString& p : watched) {
        if (wanted.count(p) == 0) gone << p;
    }
    for (const QString& p : wanted) {
        if (watched.count(p) == 0) fresh << p;
    }
    // Only the differences are passed on, which leaves standing watches alone; Qt warns when given
    // an empty list.
    if (!gone.isEmpty()) watcher_->removePaths(gone);
    if (!fresh.isEmpty()) watcher_->addPaths(fresh);
}

void ClassReader::handOver() {
    auto s = std::make_shared<ClassSnapshot>();
    Attempts attempts = scan_.attempts();
    // Gathered from all attempts, before the selection narrows them and before the list is moved
    // away below. The sets drop duplicates and give sorted lists.
    std::set<QString> titles, students;
    for (const Attempt& a : attempts) {
        titles.insert(a.title());
        students.insert(a.student());
    }
    s->titles = QStringList(titles.begin(), titles.end());
    s->students = QStringList(students.begin(), students.end());
    s->attemptsRead = qsizetype(attempts.size());
    s->arrivals = scan_.arrivals();
    s->tests = summarise(selectAttempts(std::move(attempts), selection_));
    s->selection = selection_;
    s->problems = scan_.problems(now_());
    s->missingFolders = scan_.missingFolders();
    s->files = scan_.files().size();
    s->generation = ++generation_;
    // Kept for the comparison in refresh, so that the same problems do not bring a new snapshot at
    // each poll.
    shownProblems_ = s->problems;
    emit snapshotReady(s);
}

}  // namespace velmora
