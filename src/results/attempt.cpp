// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/attempt.h"

namespace velmora {

// Ten years of a school's results are millions of attempts: each costs only this much beside
// its answers' bytes.
static_assert(sizeof(Attempt) <= 48);

qsizetype Attempt::correctCount() const {
    qsizetype right = 0;
    for (qsizetype i = 0; i < questionCount(); ++i) right += correctAt(i) ? 1 : 0;
    return right;
}

bool isEarlierAttempt(const Attempt& a, const Attempt& b) {
    if (a.timed != b.timed) return a.timed;
    if (a.timed && a.time != b.time) return a.time < b.time;
    return a.order < b.order;
}

}  // namespace velmora
