// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>

namespace velmora {

// A ring two pixels wide just outside the control that has the keyboard focus in one window,
// in a dark highlight colour, so that the focus shows on every control, read-only boxes and
// lists included, and on every background. It follows the focus while the window is active
// and is not a control of its own: it takes no clicks and no focus, and screen readers skip it.
//
// The ring is a child of the window, shown once and kept shown above the window's controls; a
// change of focus only moves it and gives it the shape of the new control's ring. A widget
// shown, hidden or given another parent asks the window system where the mouse pointer is (a
// round trip to the X server), and the focus moves at every step of a test. During a chain of
// automatic presses the ring is placed once a turn of the event loop, where the focus is then.
class FocusMark : public QWidget {
public:
    explicit FocusMark(QWidget* window);
    ~FocusMark() override;

    // The control it rings, or none.
    QWidget* marked() const { return marked_; }  // For tests only.

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void follow(QWidget* now);
    // Puts the ring around the marked control, or makes it empty.
    void place();
    void placeSoon();
    void watch(QWidget* control, bool on);
    // The part of the window where the control can show: the scrolled area it lies in, if
    // any; none when it lies in none.
    std::optional<QRect> scrolledView(const QWidget* control) const;

    QWidget* window_;
    QPointer<QWidget> marked_;
    QRect ring_;
};

}  // namespace velmora
