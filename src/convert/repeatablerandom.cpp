// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/repeatablerandom.h"

#include <chrono>

namespace velmora {

void RepeatableRandom::seedFromClock() {
    engine_.seed(
        std::uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

double RepeatableRandom::next() {
    // The top 53 bits, as a double below 1 exactly, the same on every system.
    return double(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace velmora
