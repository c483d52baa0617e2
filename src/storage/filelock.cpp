// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/filelock.h"

#include <QDeadlineTimer>
#include <QThread>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <sys/file.h>
#include <sys/stat.h>
#endif

namespace velmora {

namespace filelock {

namespace {

// One attempt that never blocks; any failure of the call counts as not locked, so acquire simply
// tries again.
bool tryOnce(QFile& file) {
#ifdef Q_OS_WIN
    // A zeroed offset with the largest length covers the whole file, including bytes appended
    // later; release must name the same range.
    OVERLAPPED at{};
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    return LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                      MAXDWORD, &at) != 0;
#else
    return ::flock(file.handle(), LOCK_EX | LOCK_NB) == 0;
#endif
}

}  // namespace

// The deadline is checked only after a failed attempt, so a wait of 0 still tries once.
bool acquire(QFile& file, int waitMs) {
    const QDeadlineTimer deadline(waitMs);
    while (!tryOnce(file)) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(5);
    }
    return true;
}

void release(QFile& file) {
#ifdef Q_OS_WIN
    OVERLAPPED at{};
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    UnlockFileEx(handle, 0, MAXDWORD, MAXDWORD, &at);
#else
    ::flock(file.handle(), LOCK_UN);
#endif
}

bool stillNamed(const QFile& file) {
#ifdef Q_OS_WIN
    // An open file cannot be removed here while it is open.
    Q_UNUSED(file);
    return true;
#else
    struct stat open {};
    struct stat named {};
    if (::fstat(file.handle(), &open) != 0) return false;
    if (::stat(QFile::encodeName(file.fileName()).constData(), &named) != 0) return false;
    // While the file is open its inode cannot be reused, so a file made anew under the same name
    // compares as different.
    return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
#endif
}

}  // namespace filelock

}  // namespace velmora
