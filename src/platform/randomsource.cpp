// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/randomsource.h"

#include <chrono>
#include <cmath>

namespace velmora {

void SystemRandom::seedFromClock() {
    engine_.seed(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

double SystemRandom::next() {
    double u = uniform_(engine_);
    // uniform_real_distribution may round up to 1 for some engines; keep it below.
    return u < 1.0 ? u : std::nextafter(1.0, 0.0);
}

}  // namespace velmora
