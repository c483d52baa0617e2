// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollArea>

namespace velmora {

// A window's client area in a scroll area, for a window too large for its screen: the layout
// stays as it is (at its least size, where the window may be resized), the user scrolls it by the
// scroll bars or the mouse wheel, and the control that takes the keyboard focus is scrolled into
// view. The scroll area itself takes no focus, so the window's tab order stays its own.
class ScrolledClient : public QScrollArea {
public:
    explicit ScrolledClient(QWidget* client);

protected:
    // The control that has the focus when the window shows is in view too.
    void showEvent(QShowEvent* e) override;
    // Tab moves the focus as in any window; the scroll area's own would then scroll a control
    // wider than the view to its middle, away from where follow() put it.
    bool focusNextPrevChild(bool next) override;

private:
    void follow(QWidget* now);
};

}  // namespace velmora
