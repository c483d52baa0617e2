// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/pressqueue.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <deque>
#include <utility>

namespace velmora {

namespace {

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
std::optional<qint64> budgetForTests;

qint64 frameNanoseconds() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double rate = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60;
    return qint64(1e9 / rate);
}

void schedule();

// Clears `running` and schedules what is left, also when a press throws.
struct Turn {
    Turn() { running = true; }
    ~Turn() {
        running = false;
        if (!queue().empty()) schedule();
    }
};

void runQueued() {
    scheduled = false;
    const Turn turn;
    QElapsedTimer frame;
    frame.start();
    const qint64 budget = budgetForTests.value_or(frameNanoseconds());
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
    schedule();
}

void setPressChainBudgetForTests(std::optional<qint64> nanoseconds) {
    budgetForTests = nanoseconds;
}

}  // namespace velmora
