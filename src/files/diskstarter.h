// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace velmora {

// Sets the disk to work on the bytes written so far into an open file, on a thread of its own,
// so that the writer goes on writing while the disk's queue is full instead of waiting for it.
// Only a start: nothing is known to be on the disk until the file is synced, and a failure
// here is never reported (the sync's is). The file must stay open until finish() returns.
class DiskStarter {
public:
    explicit DiskStarter(int fd) : fd_(fd) {}
    ~DiskStarter() { finish(); }
    DiskStarter(const DiskStarter&) = delete;
    DiskStarter& operator=(const DiskStarter&) = delete;

    // The bytes before `end` are to be started; the thread is made on the first call.
    void startUpTo(off_t end);
    // Waits for a start under way and ends the thread.
    void finish();

private:
    void run();

    const int fd_;
    std::mutex mutex_;
    std::condition_variable changed_;
    off_t upTo_ = 0;
    bool finishing_ = false;
    std::thread thread_;
};

}  // namespace velmora
