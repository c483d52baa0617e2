// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/randomsource.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace velmora {
namespace {

std::vector<double> draws(RandomSource& random, int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i) values.push_back(random.next());
    return values;
}

// Choice generation and the random order turn each value into a slot or a position by scaling
// it: a value of 1 would give one past the last, and a lopsided spread would favour slots.
TEST(SystemRandom, ValuesFallEvenlyIntoTheUnitInterval) {
    SystemRandom random;
    random.seedFromClock();
    constexpr int Count = 100000;
    std::array<int, 10> tenths{};
    for (double u : draws(random, Count)) {
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        ++tenths[static_cast<size_t>(u * 10)];
    }
    // 10,000 expected in each tenth, give or take about 95: far wider bounds never fail by
    // chance.
    for (size_t t = 0; t < tenths.size(); ++t) {
        EXPECT_GT(tenths[t], 9000) << "tenth " << t;
        EXPECT_LT(tenths[t], 11000) << "tenth " << t;
    }
}

// Each loaded test is seeded afresh from the clock, so two loads give two orders.
TEST(SystemRandom, EachSeedingFromTheClockStartsAnotherSequence) {
    SystemRandom first, second;
    first.seedFromClock();
    const std::vector<double> before = draws(first, 8);
    second.seedFromClock();
    first.seedFromClock();
    const std::vector<double> again = draws(first, 8);
    EXPECT_NE(before, again);
    EXPECT_NE(draws(second, 8), again);
}

}  // namespace
}  // namespace velmora
