// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/attempt.h"

#include <algorithm>

namespace velmora {

qsizetype Attempt::correctCount() const {
    return std::count_if(questions.begin(), questions.end(),
                         [](const AnsweredQuestion& q) { return q.correct; });
}

}  // namespace velmora
