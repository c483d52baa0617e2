// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/filelock.h"

#include <QDeadlineTimer>
#include <QThread>

#include <cerrno>

#include <sys/file.h>

namespace velmora {

namespace filelock {

// Polls for the lock with tries that do not block, 5 ms apart, because flock() itself has no
// timeout.
int acquire(int fd, int waitMs) {
    const QDeadlineTimer deadline(waitMs);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EINTR) continue;
        if (error != EWOULDBLOCK) return error;
        // Looked at only after a failed try, so a wait of 0 still tries once.
        if (deadline.hasExpired()) return EWOULDBLOCK;
        QThread::msleep(5);
    }
    return 0;
}

void release(int fd) {
    ::flock(fd, LOCK_UN);
}

}  // namespace filelock

}  // namespace velmora
