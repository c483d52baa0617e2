// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/diskstarter.h"

#include <fcntl.h>

namespace velmora {

void DiskStarter::startUpTo(off_t end) {
    {
        const std::lock_guard lock(mutex_);
        if (end <= upTo_) return;
        upTo_ = end;
    }
    if (!thread_.joinable()) {
        thread_ = std::thread([this] { run(); });
    } else {
        changed_.notify_one();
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
