// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>

#include <functional>

namespace velmora {

// A timer: while enabled, runs Tick every interval (given when it is made, in milliseconds),
// between other handlers.
class Timer {
public:
    std::function<void()> Tick;

    explicit Timer(int intervalMs);
    bool enabled() const { return timer_.isActive(); }
    void setEnabled(bool on);
    int interval() const { return timer_.interval(); }  // For tests only.

private:
    QTimer timer_;
};

}  // namespace velmora
