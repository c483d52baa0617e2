// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "class/classsnapshot.h"
#include "class/resultsscan.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <functional>

namespace velmora {

// Reads the class's results folders on the thread it lives on and hands each new state over
// as a snapshot. It scans when `start` is called, when the file system tells of a change in a
// watched folder or file (a short pause gathers the writes of one moment into one scan), and
// every `pollMs` where the file system tells nothing, as on a network share. A folder that
// returns is watched again. A snapshot is handed over only when what it shows changed.
class ClassReader : public QObject {
    Q_OBJECT
public:
    ClassReader(QStringList folders, QLocale home, int pollMs,
                std::function<QDateTime()> now = &QDateTime::currentDateTime);

public slots:
    void start();
    // Chooses the attempts the next snapshots summarise, and hands one over at once.
    void setSelection(const velmora::AttemptSelection& selection);
    // Scans now.
    void refresh();

signals:
    void snapshotReady(const velmora::ClassSnapshotPtr& snapshot);

private:
    void scanSoon();
    void watch();
    void handOver();

    ResultsScan scan_;
    std::function<QDateTime()> now_;
    AttemptSelection selection_;
    QFileSystemWatcher* watcher_ = nullptr;
    QTimer* poll_ = nullptr;
    QTimer* soon_ = nullptr;
    int pollMs_;
    quint64 generation_ = 0;
    std::vector<Problem> shownProblems_;
};

}  // namespace velmora
