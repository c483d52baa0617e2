// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/pressqueue.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <utility>
#include <vector>

namespace velmora {

namespace {

// Runs queued presses in order from the event loop, in turns of about one screen frame.
// pressAfterHandler() queues a press, installs the input gate and schedules runQueued(); when that
// turn ends, the destructor of Turn runs the waiting shows and then either schedules another turn
// or removes the gate. The queue, the shows and the flags are shared without locks, so all calls
// belong on the GUI thread.
struct Press {
    QPointer<QObject> context;
    std::function<void()> run;
};

std::deque<Press>& queue() {
    static std::deque<Press> presses;
    return presses;
}
bool scheduled = false;
bool running = false;
int held = 0;

struct Show {
    const void* owner;
    int what;
    std::function<void()> run;
};
std::vector<Show>& shows() {
    static std::vector<Show> waiting;
    return waiting;
}

bool isInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
    }
}

bool inMenuBar(const QWidget* w) {
    for (; w && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<const QMenuBar*>(w)) return true;
    }
    return false;
}

// Drops the user's input to the windows of queued presses. It is installed on the
// application when a chain begins, so it is the newest event filter and sees input before
// every other, and removed when the chain ends.
class InputGate : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Qt also sends input to the native window object before the widget; that passes, and the
        // check makes the cast below valid.
        if (!isInput(e->type()) || !watched->isWidgetType()) return false;
        return inputHeldBack(static_cast<QWidget*>(watched));
    }
};

InputGate* gate = nullptr;

void openGate() {
    if (!gate) return;
    qApp->removeEventFilter(gate);
    delete gate;
    gate = nullptr;
}

void closeGate() {
    if (gate || !qApp) return;
    gate = new InputGate;
    qApp->installEventFilter(gate);
}

qint64 frameNanoseconds() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // A rate of 1 or less counts as unknown and 60 is used instead, which gives a budget of
    // 16666666 nanoseconds.
    const double rate = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60;
    return qint64(1e9 / rate);
}

void schedule();

// Clears `running` and schedules what is left, also when a press throws; the input comes back
// once nothing is left.
struct Turn {
    Turn() { running = true; }
    ~Turn() {
        // This must come first: schedule() returns at once while `running` is set, and a show
        // asked for by a show now runs directly instead of waiting.
        running = false;
        showPending();
        if (!queue().empty()) {
            schedule();
        } else {
            openGate();
        }
    }
};

void runQueued() {
    scheduled = false;
    const Turn turn;
    QElapsedTimer frame;
    frame.start();
    const qint64 budget = PressChain::budget();
    while (!queue().empty()) {
        Press next = std::move(queue().front());
        queue().pop_front();
        if (next.context) next.run();
        if (frame.nsecsElapsed() >= budget) break;
    }
}

void schedule() {
    if (scheduled || running) return;
    scheduled = true;
    QTimer::singleShot(0, qApp, runQueued);
}

}  // namespace

void pressAfterHandler(QObject* context, std::function<void()> press) {
    queue().push_back({context, std::move(press)});
    closeGate();
    schedule();
}

void showWhenPressesPause(const void* owner, int what, std::function<void()> show) {
    if (!running && held == 0) {
        show();
        return;
    }
    for (Show& s : shows()) {
        if (s.owner == owner && s.what == what) {
            s.run = std::move(show);
            return;
        }
    }
    shows().push_back({owner, what, std::move(show)});
}

void holdShows() {
    ++held;
}

void releaseShows() {
    // In a chain of presses the end of the turn shows them.
    if (--held == 0 && !running) showPending();
}

void dropShow(const void* owner) {
    std::erase_if(shows(), [owner](const Show& s) { return s.owner == owner; });
}

void showPending() {
    // A show may change what another waits for: each runs on its own copy of the list.
    std::vector<Show> now;
    now.swap(shows());
    for (Show& s : now) s.run();
}

bool inputHeldBack(const QWidget* widget) {
    if (!widget || inMenuBar(widget)) return false;
    const QWidget* window = widget->window();
    for (const Press& p : queue()) {
        if (p.context && p.context->isWidgetType() &&
            static_cast<const QWidget*>(p.context.data())->window() == window) {
            return true;
        }
    }
    return false;
}

qint64 PressChain::budget() {
    return budget_.value_or(frameNanoseconds());
}

}  // namespace velmora
