// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/focusmark.h"

#include "shell/pressqueue.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace velmora {

namespace {

constexpr int RingWidth = 2;

// The widget drawn last among the children of `parent`.
const QWidget* topChild(const QWidget* parent) {
    const QObjectList& children = parent->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if ((*it)->isWidgetType()) return static_cast<const QWidget*>(*it);
    }
    return nullptr;
}

}  // namespace

std::optional<QRect> FocusMark::scrolledView(const QWidget* control) const {
    for (const QWidget* w = control; w && w != window_; w = w->parentWidget()) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
        if (area && area->viewport() == w) return QRect(w->mapTo(window_, QPoint(0, 0)), w->size());
    }
    return std::nullopt;
}

FocusMark::FocusMark(QWidget* window) : QWidget(window), window_(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // An empty ring: a widget without size paints nothing and covers nothing.
    setGeometry(0, 0, 0, 0);
    QObject::connect(qApp, &QApplication::focusChanged, this,
                     [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusMark::follow(QWidget* now) {
    // A window has no frame to draw the ring in, and the focus of another window is not ours.
    QWidget* const ours = now && now != window_ && now->window() == window_ ? now : nullptr;
    if (ours != marked_) {
        if (marked_) watch(marked_, false);
        marked_ = ours;
        if (marked_) watch(marked_, true);
    }
    placeSoon();
}

void FocusMark::placeSoon() {
    // An automatic run moves the focus at every press; the ring follows once a turn.
    showWhenPressesPause(this, 0, [this] { place(); });
}

FocusMark::~FocusMark() {
    dropShow(this);
}

// The ring moves with its control, and with the frames holding it.
void FocusMark::watch(QWidget* control, bool on) {
    for (QWidget* w = control; w && w != window_; w = w->parentWidget()) {
        if (on) {
            w->installEventFilter(this);
        } else {
            w->removeEventFilter(this);
        }
    }
}

bool FocusMark::eventFilter(QObject*, QEvent* e) {
    switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            placeSoon();
            break;
        default:
            break;
    }
    return false;
}

void FocusMark::place() {
    if (!marked_ || !marked_->isVisible()) {
        if (!geometry().isEmpty()) setGeometry(0, 0, 0, 0);
        return;
    }
    const QRect outer(marked_->mapTo(window_, QPoint(-RingWidth, -RingWidth)),
                      marked_->size() + QSize(2 * RingWidth, 2 * RingWidth));
    // In a window scrolled to fit its screen, only the part of the ring inside the scrolled
    // area shows, not over the scroll bars or the menu bar.
    const std::optional<QRect> view = scrolledView(marked_);
    const QRect shown = view ? outer & *view : outer;
    if (shown.isEmpty()) {
        if (!geometry().isEmpty()) setGeometry(0, 0, 0, 0);
        return;
    }
    if (geometry() != shown || outer != ring_) {
        ring_ = outer;
        setGeometry(shown);
        const QRect all(outer.topLeft() - shown.topLeft(), outer.size());
        setMask(QRegion(all) - QRegion(all.adjusted(RingWidth, RingWidth, -RingWidth, -RingWidth)));
    }
    // Controls made after the ring would cover it.
    if (topChild(window_) != this) raise();
}

void FocusMark::paintEvent(QPaintEvent*) {
    // The mask leaves only the ring around the control to paint.
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Active, QPalette::Highlight).darker(150));
}

}  // namespace velmora
