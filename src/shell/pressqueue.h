// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

#include <functional>
#include <optional>

namespace velmora {

// Runs an automatic press after the handler that asked for it has ended, presses in the order
// they were asked for. A press is dropped when `context` is gone by then.
//
// Presses asked for while an earlier one runs are run one after another in the same turn of
// the event loop, each after the one before has ended, until a frame of the screen has gone
// by; then the event loop gets its turn, the windows paint what changed and input is handled.
// A chain of presses is thus shown as it goes, at the screen's frame rate, instead of being
// painted after every single step.
//
// While presses are queued, a chain of them is under way, and no mouse button, wheel, key or
// shortcut reaches the window of a queued press's `context` (a widget) outside its menu bar:
// such input is dropped, not kept for later, so that nothing the user does between two presses
// changes what the chain does. Paints go on as usual, and the menus stay open to the user, so
// that a chain can be stopped from a menu.
void pressAfterHandler(QObject* context, std::function<void()> press);

// Whether input to the window of `widget` is now dropped, as above.
bool inputHeldBack(const QWidget* widget);

// What a control shows, as the screen draws it: runs `show` at once, or, while a chain of
// presses runs, once the presses of this turn of the event loop have run (or before a window
// paints, if that comes first). A control that several presses of one turn change is then
// brought up to date once, for the last of them. `show` replaces one still waiting for the
// same `owner` and `what`; the owner drops what waits for it when it goes (dropShow).
void showWhenPressesPause(const void* owner, int what, std::function<void()> show);
void dropShow(const void* owner);
// Runs every `show` still waiting; the windows call it before they paint.
void showPending();
// Between the two, every `show` waits as in a chain of presses; the last release runs them
// (outside a chain). Used through HeldShows.
void holdShows();
void releaseShows();

// How long a chain of presses runs before the event loop gets its turn.
class PressChain {
public:
    // In nanoseconds: a frame of the screen, unless a test set another through its probe
    // (PressChainProbe; 0 gives the event loop its turn after every press).
    static qint64 budget();

private:
    friend class PressChainProbe;
    static inline std::optional<qint64> budget_;
};

}  // namespace velmora
