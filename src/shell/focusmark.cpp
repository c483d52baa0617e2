// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/focusmark.h"

#include <QApplication>
#include <QPainter>

namespace velmora {

FocusMark::FocusMark(QWidget* window) : QFocusFrame(window), window_(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    QObject::connect(qApp, &QApplication::focusChanged, this,
                     [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusMark::follow(QWidget* now) {
    // A window has no frame to draw the ring in, and the focus of another window is not ours.
    const bool ours = now && now != window_ && now->window() == window_;
    setWidget(ours ? now : nullptr);
}

void FocusMark::paintEvent(QPaintEvent*) {
    // The style's mask leaves only the ring around the control to paint.
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Active, QPalette::Highlight).darker(150));
}

}  // namespace velmora
