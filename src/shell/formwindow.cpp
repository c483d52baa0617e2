// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/formwindow.h"

#include "access/screenfit.h"
#include "access/scrolledclient.h"
#include "shell/focusmark.h"
#include "shell/pressqueue.h"
#include "shell/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStyle>

#include <algorithm>

namespace velmora {

namespace {

// The window's own queued repaint. It has a type of its own: Qt keeps only one posted update
// request per window, so a queued one of that type could be dropped in favour of Qt's.
QEvent::Type queuedRepaint() {
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

}  // namespace

FormWindow::FormWindow(const QString& caption, int clientWidthTwips, int clientHeightTwips,
                       TitleButtons buttons, const FontChoice& windowFont)
    : QMainWindow(nullptr), client_(new QWidget) {
    setWindowTitle(caption);
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (buttons == TitleButtons::Close) flags |= Qt::WindowCloseButtonHint;
    if (buttons == TitleButtons::MinimizeAndClose) {
        flags |= Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint;
    }
    setWindowFlags(flags);
    if (windowFont.name) setFont(makeFont(windowFont, font()));
    client_->setFixedSize(twipsToPixels(clientWidthTwips), twipsToPixels(clientHeightTwips));
    setCentralWidget(client_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    new FocusMark(this);
    qApp->installEventFilter(this);
}

void FormWindow::closeOnEscape() {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    QObject::connect(escape, &QShortcut::activated, this, [this] { close(); });
}

QMenu* FormWindow::addMenu(const QString& caption) {
    return menuBar()->addMenu(caption);
}

void FormWindow::setShown(bool on) {
    if (!on) {
        hide();
        return;
    }
    if (!placed_) {
        adjustSize();
        fitOnScreen();
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            // Centred, but never beyond the top or left of the screen's free area, so that a
            // window larger than the screen (at a large scale) keeps its title bar and menu
            // reachable and only its far side goes off the screen.
            const QRect area = screen->availableGeometry();
            QPoint at = area.center() - QPoint(width() / 2, height() / 2);
            at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - width())));
            at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - height())));
            move(at);
        }
        placed_ = true;
    }
    if (isHidden()) show();
    raise();
    activateWindow();
}

void FormWindow::fitOnScreen() {
    if (fitsOnScreen(this)) return;
    const QSize room = roomOnScreen(this);
    QSize wanted = size();
    if (!scrolled_) {
        scrolled_ = new ScrolledClient(takeCentralWidget());
        setCentralWidget(scrolled_);
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        // A scroll bar along one side takes room from the other.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrolled_);
        if (wanted.height() > room.height()) wanted.rwidth() += bar;
        if (wanted.width() > room.width()) wanted.rheight() += bar;
    }
    setFixedSize(wanted.boundedTo(room));
}

void FormWindow::closeEvent(QCloseEvent* e) {
    if (CloseRequest && !CloseRequest()) {
        e->ignore();
        return;
    }
    e->accept();
}

bool FormWindow::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this) {
                inputStep_ = true;
            }
            break;
        default:
            break;
    }
    return false;
}

bool FormWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        if (!fitsOnScreen(this)) {
            fitOnScreen();
            moveOntoScreen(this);
        }
    }
    // What automatic presses changed is shown before the window paints.
    if (e->type() == queuedRepaint() || e->type() == QEvent::UpdateRequest) showPending();
    if (e->type() == queuedRepaint()) {
        repaintQueued_ = false;
        inputStep_ = false;
        QEvent paint(QEvent::UpdateRequest);
        return QMainWindow::event(&paint);
    }
    if (e->type() == QEvent::UpdateRequest && inputStep_) {
        // Each repaint on the X display waits for the server to take the last one, and every
        // pass paints the controls beneath the changed ones again; the step's last change
        // decides what is seen.
        if (!repaintQueued_) {
            repaintQueued_ = true;
            QCoreApplication::postEvent(this, new QEvent(queuedRepaint()), Qt::LowEventPriority);
        }
        return true;
    }
    return QMainWindow::event(e);
}

}  // namespace velmora
