// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The clock text shows the system's own date and time, so the clock gives local time, now.
TEST(SystemClock, GivesTheLocalTimeOfNow) {
    const SystemClock clock;
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime now = clock.now();
    const QDateTime after = QDateTime::currentDateTime();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
    EXPECT_EQ(now.timeSpec(), Qt::LocalTime);
}

}  // namespace
}  // namespace velmora
