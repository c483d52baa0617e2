// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/screenfit.h"

#include "access/scrolledclient.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace velmora {

namespace {

// More than any title bar and border a window system draws, in the window's own pixels.
constexpr int FrameAllowance = 64;

QRect freeArea(const QWidget* window) {
    const QScreen* screen = window->screen();
    return screen ? screen->availableGeometry() : QRect();
}

bool fitsWithin(const QSize& size, const QSize& room) {
    return size.width() <= room.width() && size.height() <= room.height();
}

// Fits each window as it is shown, before it reaches the screen.
class ScreenFit : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        const Qt::WindowType type = w->windowType();
        if (!w->isWindow() || (type != Qt::Window && type != Qt::Dialog)) return false;
        if (fitsOnScreen(w)) return false;
        const QSize room = roomOnScreen(w);
        // A main window whose layout cannot be made that small shows its central area in a
        // scroll area, at the least size it takes.
        auto* main = qobject_cast<QMainWindow*>(w);
        if (main && main->centralWidget() &&
            !dynamic_cast<ScrolledClient*>(main->centralWidget()) &&
            !fitsWithin(main->minimumSizeHint().expandedTo(main->minimumSize()), room)) {
            auto* scrolled = new ScrolledClient(main->takeCentralWidget());
            scrolled->setWidgetResizable(true);
            main->setCentralWidget(scrolled);
            // The window's least size is its layout's: taken again now, not when next shown.
            if (main->layout()) main->layout()->activate();
        }
        const QSize fitted = w->size().boundedTo(room).expandedTo(w->minimumSize());
        if (fitted != w->size()) w->resize(fitted);
        moveOntoScreen(w);
        return false;
    }
};

}  // namespace

bool fitsOnScreen(const QWidget* window) {
    const QSize area = freeArea(window).size();
    if (area.isEmpty()) return true;
    const QSize inside = window->size();
    if (inside.width() + FrameAllowance <= area.width() &&
        inside.height() + FrameAllowance <= area.height())
        return true;
    const QSize frame = window->frameGeometry().size();
    return frame.width() <= area.width() && frame.height() <= area.height();
}

QSize roomOnScreen(const QWidget* window) {
    const QRect area = freeArea(window);
    const QSize frame = window->frameGeometry().size() - window->size();
    return (area.size() - frame).expandedTo(QSize(1, 1));
}

void moveOntoScreen(QWidget* window) {
    const QRect area = freeArea(window);
    if (area.isEmpty()) return;
    const QRect frame = window->frameGeometry();
    QPoint at = frame.topLeft();
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - frame.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - frame.height())));
    if (at != frame.topLeft()) window->move(at);
}

void installScreenFit() {
    static ScreenFit* fit = nullptr;
    if (fit) return;
    fit = new ScreenFit;
    fit->setParent(qApp);
    qApp->installEventFilter(fit);
}

}  // namespace velmora
