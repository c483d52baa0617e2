// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <sys/resource.h>

namespace velmora {

// A folder that runs out of room on demand. When this process may mount file systems, a
// tmpfs of 64 KiB is mounted on the folder and filled with a filler file, so writes fail with
// "No space left on device" as on a real full disk. Otherwise a file-size limit of 0 bytes
// (RLIMIT_FSIZE, with SIGXFSZ ignored) stands in for the full disk: every write that adds a
// byte to a file fails the same way a full disk makes it fail. Which one ran is printed.
class SmallDisk {
public:
    // The folder must exist; with a tmpfs, what it held is hidden until the end.
    explicit SmallDisk(const QString& folder);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // "tmpfs" or "RLIMIT_FSIZE".
    const char* kind() const { return mounted_ ? "tmpfs" : "RLIMIT_FSIZE"; }
    // Takes all the room left, so the next write of any size fails.
    void fill();
    // On a tmpfs: takes all but about `bytes` of the room, so a larger write is cut short
    // part of the way. False, doing nothing, where the disk is only a size limit.
    bool fillLeaving(qint64 bytes);
    // Gives the room back.
    void free();

private:
    QString folder_;
    bool mounted_ = false;
    bool limited_ = false;
    rlimit oldLimit_{};
    void (*oldHandler_)(int) = nullptr;
};

}  // namespace velmora
