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
#include <ctime>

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

// Ends the event loop as soon as `window` has been painted for the first time and is the
// active window, and prints that moment on standard output as "shown at SECONDS" of the
// system's clock, for the script to set against the moment it started the process: the time
// the user waits, without the time the process then takes to end. The end is queued behind
// the paint, so the whole window, children included, is drawn by then. It leaves the loop
// without closing the windows first, as quit() would: closing the main window would run its
// own exit steps. A window that is not painted and active within ten seconds ends the run with
// a failure.
class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QWidget* window) : window_(window) {
        window_->installEventFilter(this);
        QTimer::singleShot(10000, this, [] {
            std::fputs("the window was not painted and active within 10 s\n", stderr);
            QCoreApplication::exit(3);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::Paint && !painted_) {
            QTimer::singleShot(0, this, [this] {
                painted_ = true;
                endWhenShown();
            });
        }
        if (event->type() == QEvent::WindowActivate) {
            QTimer::singleShot(0, this, [this] { endWhenShown(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void endWhenShown() {
        if (!painted_ || !window_->isActiveWindow() || ended_) return;
        ended_ = true;
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::printf("shown at %lld.%06ld\n", static_cast<long long>(now.tv_sec),
                    now.tv_nsec / 1000);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    QWidget* window_;
    bool painted_ = false;
    bool ended_ = false;
};

}  // namespace velmora
