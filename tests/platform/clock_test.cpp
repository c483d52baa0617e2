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
    // A local time is written without a zone, and is its own local time.
    EXPECT_EQ(now.toString(Qt::ISODateWithMs), now.toLocalTime().toString(Qt::ISODateWithMs));
    EXPECT_FALSE(now.toString(Qt::ISODate).endsWith(QLatin1Char('Z')));
}

}  // namespace
}  // namespace velmora
