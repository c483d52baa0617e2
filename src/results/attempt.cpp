// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/attempt.h"

#include <algorithm>

namespace velmora {

// Counts an attempt's right answers and orders attempts by time: those without a time go last, and
// equal times fall back on the reading order.
qsizetype Attempt::correctCount() const {
    return std::count_if(questions.begin(), questions.end(),
                         [](const AnsweredQuestion& q) { return q.correct; });
}

bool isEarlierAttempt(const Attempt& a, const Attempt& b) {
    if (a.when.has_value() != b.when.has_value()) return a.when.has_value();
    if (a.when && *a.when != *b.when) return *a.when < *b.when;
    return a.order < b.order;
}

}  // namespace velmora
