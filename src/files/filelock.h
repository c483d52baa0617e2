// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmora {

// An exclusive lock on an open file, held until release or until the file is closed. Every
// append of the program takes it, so two programs appending to one file take turns.
namespace filelock {

// Takes the lock on the open file `fd`. 0 once it is held; EWOULDBLOCK when another program
// held it for all of `waitMs`; any other error number of the system at once, without waiting,
// since only a lock held by another goes away by waiting (a file system without locks, say,
// never gives one).
int acquire(int fd, int waitMs);
void release(int fd);

}  // namespace filelock

}  // namespace velmora
