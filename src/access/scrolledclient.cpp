// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/scrolledclient.h"

#include <QApplication>
#include <QTimer>

namespace velmora {

namespace {

// Room kept around a control scrolled into view, for the focus ring just outside it.
constexpr int RingRoom = 4;

}  // namespace

ScrolledClient::ScrolledClient(QWidget* client) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidget(client);
    QObject::connect(qApp, &QApplication::focusChanged, this,
                     [this](QWidget*, QWidget* now) { follow(now); });
}

void ScrolledClient::showEvent(QShowEvent* e) {
    QScrollArea::showEvent(e);
    // Once the window has its size.
    QTimer::singleShot(0, this, [this] { follow(window()->focusWidget()); });
}

bool ScrolledClient::focusNextPrevChild(bool next) {
    return QWidget::focusNextPrevChild(next);
}

void ScrolledClient::follow(QWidget* now) {
    if (!now || !widget() || !widget()->isAncestorOf(now)) return;
    QRect wanted = QRect(now->mapTo(widget(), QPoint(0, 0)), now->size())
                       .adjusted(-RingRoom, -RingRoom, RingRoom, RingRoom);
    // A control larger than the view shows its leading top corner, where a choice's circle
    // and a box's first letters are, rather than its middle.
    const QSize view = viewport()->size();
    if (wanted.width() > view.width()) {
        if (now->isRightToLeft()) {
            wanted.setLeft(wanted.right() + 1 - view.width());
        } else {
            wanted.setWidth(view.width());
        }
    }
    if (wanted.height() > view.height()) wanted.setHeight(view.height());
    ensureVisible(wanted.center().x(), wanted.center().y(), wanted.width() / 2,
                  wanted.height() / 2);
}

}  // namespace velmora
