// SPDX-License-Identifier: GPL-3.0-or-later
#include "class/classfeed.h"

#include "class/classreader.h"

#include <QMetaObject>

namespace velmora {

// Runs a ClassReader on a thread of its own and relays its snapshots to the thread this object
// lives on, keeping the latest. Requests go to the reader as queued events, in the order made, so
// its scan, timers and watcher are touched by the reading thread alone. The constructor starts the
// thread, but scanning waits for start().
ClassFeed::ClassFeed(QStringList folders, QLocale home, int pollMs)
    : folders_(folders), reader_(new ClassReader(std::move(folders), std::move(home), pollMs)) {
    qRegisterMetaType<ClassSnapshotPtr>();
    qRegisterMetaType<AttemptSelection>();
    reader_->moveToThread(&thread_);
    // The reader has no parent, as moveToThread requires, so the end of its thread is what deletes
    // it.
    connect(&thread_, &QThread::finished, reader_, &QObject::deleteLater);
    connect(reader_, &ClassReader::snapshotReady, this, [this](const ClassSnapshotPtr& s) {
        latest_ = s;
        emit updated(s);
    });
    thread_.setObjectName(QStringLiteral("class results"));
    thread_.start();
}

ClassFeed::~ClassFeed() {
    // quit() lets a scan under way end first; wait() is needed because destroying a running
    // QThread aborts the program.
    thread_.quit();
    thread_.wait();
}

void ClassFeed::start() {
    QMetaObject::invokeMethod(reader_, &ClassReader::start, Qt::QueuedConnection);
}

void ClassFeed::setSelection(const AttemptSelection& selection) {
    QMetaObject::invokeMethod(
        reader_, [r = reader_, selection] { r->setSelection(selection); }, Qt::QueuedConnection);
}

void ClassFeed::refresh() {
    QMetaObject::invokeMethod(reader_, &ClassReader::refresh, Qt::QueuedConnection);
}

}  // namespace velmora
