// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/clock.h"
#include "platform/programend.h"
#include "platform/randomsource.h"

#include <deque>
#include <random>

namespace velmora {

// A clock that always tells the same time.
class FixedClock : public Clock {
public:
    QDateTime when{QDate(2024, 3, 15), QTime(14, 5, 9)};
    QDateTime now() const override { return when; }
};

// Gives the scripted values first, then a fixed pseudo-random sequence, so every run of a test
// draws the same values. Counts how often it was seeded and drawn.
class ScriptedRandom : public RandomSource {
public:
    std::deque<double> script;
    int seeds = 0;
    long draws = 0;
    void seedFromClock() override { ++seeds; }
    double next() override {
        ++draws;
        if (!script.empty()) {
            const double v = script.front();
            script.pop_front();
            return v;
        }
        return uniform_(engine_);
    }
    void reseed(unsigned s) { engine_.seed(s); }

private:
    std::mt19937 engine_{12345};
    std::uniform_real_distribution<double> uniform_{0.0, 1.0};
};

}  // namespace velmora
