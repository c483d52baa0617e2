// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/diskstarter.h"

#include <fcntl.h>

#include <system_error>

namespace velmora {

void DiskStarter::startUpTo(off_t end) {
    {
        const std::lock_guard lock(mutex_);
        if (end <= upTo_) return;
        upTo_ = end;
    }
    if (thread_.joinable()) {
        changed_.notify_one();
        return;
    }
    try {
        thread_ = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        // No thread to be had: the start is asked for here, as the writer would wait for it.
        ::sync_file_range(fd_, 0, end, SYNC_FILE_RANGE_WRITE);
    }
}

void DiskStarter::finish() {
    if (!thread_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        finishing_ = true;
    }
    changed_.notify_one();
    thread_.join();
}

void DiskStarter::run() {
    off_t started = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return finishing_ || upTo_ > started; });
        // What is left at the end is the sync's to write.
        if (finishing_) return;
        const off_t end = upTo_;
        lock.unlock();
        // Asks for the writing to begin; with the disk's queue full this waits, here.
        ::sync_file_range(fd_, started, end - started, SYNC_FILE_RANGE_WRITE);
        started = end;
        lock.lock();
    }
}

}  // namespace velmora
