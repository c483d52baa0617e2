// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/filelock.h"

#include "files/nativenames.h"

#include <QDeadlineTimer>
#include <QThread>

#include <cerrno>

#include <sys/file.h>
#include <sys/stat.h>

namespace velmora {

namespace filelock {

int acquire(int fd, int waitMs) {
    const QDeadlineTimer deadline(waitMs);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EINTR) continue;
        if (error != EWOULDBLOCK) return error;
        if (deadline.hasExpired()) return EWOULDBLOCK;
        QThread::msleep(5);
    }
    return 0;
}

void release(int fd) {
    ::flock(fd, LOCK_UN);
}

bool stillNamed(int fd, const QString& path) {
    struct stat open {};
    struct stat named {};
    if (::fstat(fd, &open) != 0) return false;
    if (::lstat(encodeNativeName(path).constData(), &named) != 0) return false;
    return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

}  // namespace filelock

}  // namespace velmora
