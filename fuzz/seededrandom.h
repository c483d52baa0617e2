// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/randomsource.h"

#include <random>

namespace velmora {

// The same values after every seeding, so a fuzz input always draws the same sequence and a
// found input replays exactly.
class SeededRandom : public RandomSource {
public:
    void seedFromClock() override { engine_.seed(20240315); }
    double next() override { return uniform_(engine_); }

private:
    std::mt19937 engine_{20240315};
    std::uniform_real_distribution<double> uniform_{0.0, 1.0};
};

}  // namespace velmora
