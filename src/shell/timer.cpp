// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/timer.h"

#include "shell/event.h"

namespace velmora {

Timer::Timer(int intervalMs) {
    timer_.setInterval(intervalMs);
    // Tick is read at each timeout, so it may be assigned after construction.
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { runEvent(Tick); });
}

void Timer::setEnabled(bool on) {
    // Calling start() on a running timer would begin its interval again, delaying Tick.
    if (on && !timer_.isActive()) timer_.start();
    if (!on) timer_.stop();
}

}  // namespace velmora
