// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <csignal>

namespace velmora {

// Holds SIGPIPE back on this thread while it lives, so that a write into a FIFO or a pipe
// whose reader has gone fails with EPIPE ("Broken pipe"), to be told, instead of ending the
// program by the signal: a window's export into a FIFO that closes early must not take the
// user's unsaved work with it. A SIGPIPE raised meanwhile is taken off before the signal is let
// through again; one that was already waiting stays.
class PipeSignalHold {
public:
    PipeSignalHold();
    ~PipeSignalHold();
    PipeSignalHold(const PipeSignalHold&) = delete;
    PipeSignalHold& operator=(const PipeSignalHold&) = delete;

private:
    sigset_t before_;
    bool waitingBefore_ = false;
};

}  // namespace velmora
