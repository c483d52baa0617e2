// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFocusFrame>

namespace velmora {

// A ring two pixels wide just outside the control that has the keyboard focus in one window,
// in a dark highlight colour, so that the focus shows on every control, read-only boxes and
// lists included, and on every background. It follows the focus while the window is active
// and is not a control of its own: it takes no clicks and no focus, and screen readers skip it.
class FocusMark : public QFocusFrame {
public:
    explicit FocusMark(QWidget* window);

    // The control it rings, or none.
    QWidget* marked() const { return widget(); }  // For tests only.

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void follow(QWidget* now);
    QWidget* window_;
};

}  // namespace velmora
