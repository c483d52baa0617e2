// SPDX-License-Identifier: GPL-3.0-or-later
#include "class/classsnapshot.h"

#include <algorithm>

namespace velmora {

// Counts the valid times later than the start of the span and at most one second past now: for 10
// minutes at 12:00:00, 11:50:00 is left out and 12:00:01 is counted.
qsizetype arrivedWithin(const std::vector<QDateTime>& arrivals, const QDateTime& now, int minutes) {
    const QDateTime from = now.addSecs(-60 * qint64(minutes));
    return qsizetype(std::count_if(arrivals.begin(), arrivals.end(), [&](const QDateTime& t) {
        return t.isValid() && t > from && t <= now.addSecs(1);
    }));
}

}  // namespace velmora
