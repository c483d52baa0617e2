// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/pressqueue.h"

#include <optional>

namespace velmora {

// Sets how long a chain of presses runs before the event loop gets its turn, in nanoseconds;
// nothing goes back to a frame of the screen.
class PressChainProbe {
public:
    static void setBudget(std::optional<qint64> nanoseconds) { PressChain::budget_ = nanoseconds; }
};

}  // namespace velmora
