// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <csignal>

namespace velmora {

// Holds SIGPIPE and SIGXFSZ back on this thread while it lives, so that a write into a FIFO or
// a pipe whose reader has gone fails with EPIPE ("Broken pipe") and one past the file-size
// limit with EFBIG ("File too large"), to be told, instead of ending the program by the
// signal: a window's export into a FIFO that closes early must not take the user's unsaved
// work with it. The signals raised meanwhile are taken off before they are let through again;
// any that were already waiting stay.
class WriteSignalHold {
public:
    WriteSignalHold();
    ~WriteSignalHold();
    WriteSignalHold(const WriteSignalHold&) = delete;
    WriteSignalHold& operator=(const WriteSignalHold&) = delete;

private:
    sigset_t before_;
    sigset_t waitingBefore_;
};

}  // namespace velmora
