// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <random>

namespace velmora {

// A uniform generator of values in [0, 1), seeded from the clock once per loaded test.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    virtual double next() = 0;
};

class SystemRandom : public RandomSource {
public:
    void seedFromClock() override;
    double next() override;

private:
    std::mt19937_64 engine_{0};
    std::uniform_real_distribution<double> uniform_{0.0, 1.0};
};

}  // namespace velmora
