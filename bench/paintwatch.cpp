// SPDX-License-Identifier: GPL-3.0-or-later
#include "paintwatch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

namespace velmora {

// Counts paint events per top-level window through an application-wide event filter, so a caller
// can wait until a window has really repainted. `settle` and `drain` both move the baseline that
// the next `settle` compares with.
PaintWatch::PaintWatch() {
    qApp->installEventFilter(this);
}

PaintWatch::~PaintWatch() {
    qApp->removeEventFilter(this);
}

qint64 PaintWatch::paints(const QWidget* window) const {
    return paints_.value(window, 0);
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        // A child's paint counts for the window that holds it.
        ++paints_[static_cast<QWidget*>(watched)->window()];
    }
    return false;
}

bool PaintWatch::settle(const QWidget* window) {
    const qint64 before = settled_.value(window, 0);
    QElapsedTimer waited;
    waited.start();
    // The baseline is the last settle or drain, so a paint since then ends the wait at once.
    while (paints(window) == before) {
        if (waited.elapsed() > 5000) {
            settled_ = paints_;
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Takes in every window's count, so other windows' earlier paints no longer satisfy a later
    // `settle`.
    settled_ = paints_;
    return true;
}

void PaintWatch::drain() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    settled_ = paints_;
}

}  // namespace velmora
