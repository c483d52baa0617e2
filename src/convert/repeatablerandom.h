// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/randomsource.h"

#include <cstdint>
#include <random>

namespace velmora {

// Values in [0, 1) from a seed that is given, so that a run can be repeated; seedFromClock
// makes the run's values new each time.
class RepeatableRandom : public RandomSource {
public:
    explicit RepeatableRandom(std::uint64_t seed) : engine_(seed) {}
    void seedFromClock() override;
    double next() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace velmora
