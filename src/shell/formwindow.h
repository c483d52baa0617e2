// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/fonts.h"

#include <QMainWindow>

#include <functional>

namespace velmora {

// Which buttons a window's title bar has. Every window has a fixed single border.
enum class TitleButtons { None, Close, MinimizeAndClose };

class ScrolledClient;

// A window of the program: a client area of a fixed size in twips (below the menu bar, if the
// window has menus), centred on the screen when first shown. A window too large for its
// screen (at a large scale, or on a small screen) shows its client area, laid out as ever, in
// a scroll area as large as the screen lets it be; one that fits is left exactly as it is.
class FormWindow : public QMainWindow {
public:
    // Runs when the window system asks to close the window: the close button, or a logout.
    // Returns whether the window may close.
    std::function<bool()> CloseRequest;

    FormWindow(const QString& caption, int clientWidthTwips, int clientHeightTwips,
               TitleButtons buttons, const FontChoice& windowFont = {});

    QWidget* client() const { return client_; }
    QMenu* addMenu(const QString& caption);

    // Visible := true shows the window (centred the first time) and brings it to the front.
    void setShown(bool on);
    void minimize() { showMinimized(); }
    // Escape closes the window as its close button does, as in a dialog.
    void closeOnEscape();

protected:
    void closeEvent(QCloseEvent* e) override;
    // After a mouse button or a key reaches a control of the window, the repaints asked for
    // (a button repaints itself at once when pressed and again when released, before its
    // Click runs) are painted together with the rest of the step's changes when the event loop
    // is next reached: once per step, not three times. Other updates are painted as Qt
    // paints them.
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Puts the client area into a scroll area where the window would not fit on its screen.
    void fitOnScreen();

    QWidget* client_;
    ScrolledClient* scrolled_ = nullptr;
    bool placed_ = false;
    // The window system tells the frame around a window only once it shows it.
    bool activated_ = false;
    bool inputStep_ = false;
    bool repaintQueued_ = false;
};

}  // namespace velmora
