// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>

namespace velmora {

// An exclusive lock on an open file, held until release or until the file is closed. Every
// append of the program takes it, so two programs appending to one file take turns.
namespace filelock {

// Waits up to `waitMs` for the lock; false when another program held it all that time.
bool acquire(QFile& file, int waitMs);
void release(QFile& file);
// Whether the open file is still the one its name leads to (another program may have
// removed it, after a failed first write, while this one waited for the lock).
bool stillNamed(const QFile& file);

}  // namespace filelock

}  // namespace velmora
