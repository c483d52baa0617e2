// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace velmora {

// Points HOME at a fresh temporary folder, so that a measured run never touches the user's
// own files and starts as a first start does; or, when VELMORA_STARTUP_HOME names a folder, at
// that folder, so that runs after the first find the data tree there, as a usual start does.
// Call before the application object is made; a temporary folder goes with the object.
class FreshHome {
public:
    FreshHome() {
        const QByteArray given = qgetenv("VELMORA_STARTUP_HOME");
        if (!given.isEmpty()) {
            path_ = QFile::decodeName(given);
        } else if (folder_.isValid()) {
            path_ = folder_.path();
        } else {
            std::fputs("cannot make a temporary home folder\n", stderr);
            std::exit(2);
        }
        qputenv("HOME", QFile::encodeName(path_));
    }
    QString path() const { return path_; }

private:
    QTemporaryDir folder_;
    QString path_;
};

// Ends the event loop as soon as `window` has been painted for the first time: the exit is
// queued behind the paint, so the whole window, children included, is drawn by then. It leaves
// the loop without closing the windows first, as quit() would: closing the main window would
// run its own exit steps. A window that is not painted within a few seconds ends the run with a
// failure.
class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QWidget* window) : window_(window) {
        window_->installEventFilter(this);
        QTimer::singleShot(10000, this, [] {
            std::fputs("the window was not painted within 10 s\n", stderr);
            QCoreApplication::exit(3);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, this, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
    bool painted_ = false;
};

}  // namespace velmora
