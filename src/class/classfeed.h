// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "class/classsnapshot.h"

#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QThread>

namespace velmora {

class ClassReader;

// The class's results as the window gets them: a ClassReader on a thread of its own, so the
// window never waits while files are read. Snapshots arrive through `updated` on the thread
// that made the feed.
class ClassFeed : public QObject {
    Q_OBJECT
public:
    ClassFeed(QStringList folders, QLocale home = QLocale(), int pollMs = 3000);
    ~ClassFeed() override;

    void start();
    void setSelection(const AttemptSelection& selection);
    // Scans at once, as after the poll's time.
    void refresh();
    // The folders read, as given.
    const QStringList& folders() const { return folders_; }
    // The last snapshot arrived; empty before the first.
    const ClassSnapshotPtr& latest() const { return latest_; }

signals:
    void updated(const velmora::ClassSnapshotPtr& snapshot);

private:
    QStringList folders_;
    QThread thread_;
    ClassReader* reader_;
    ClassSnapshotPtr latest_;
};

}  // namespace velmora
