// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>

#include <functional>

namespace velmora {

// A timer: while Enabled, runs Timer every Interval milliseconds, between other handlers.
class Timer {
public:
    std::function<void()> Tick;

    explicit Timer(int intervalMs);
    bool enabled() const { return timer_.isActive(); }
    void setEnabled(bool on);
    int interval() const { return timer_.interval(); }  // For tests only.
    void setInterval(int ms) { timer_.setInterval(ms); }

private:
    QTimer timer_;
};

}  // namespace velmora
