// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Waits, processing events, until a condition holds or `ms` milliseconds have passed, then
// checks it as a GoogleTest assertion, so that a wait that runs out is a failure of the test.
// (Qt's QTRY_ macros report to QTest's own runner, which GoogleTest does not see.)

#include <QTest>

#include <gtest/gtest.h>

#define VELMORA_WAIT_WITHIN(condition, ms) \
    static_cast<void>(QTest::qWaitFor([&] { return bool(condition); }, ms))

#define EXPECT_EQ_WITHIN(actual, expected, ms)           \
    do {                                                 \
        VELMORA_WAIT_WITHIN((actual) == (expected), ms); \
        EXPECT_EQ(actual, expected);                     \
    } while (0)

#define EXPECT_TRUE_WITHIN(condition, ms)   \
    do {                                    \
        VELMORA_WAIT_WITHIN(condition, ms); \
        EXPECT_TRUE(condition);             \
    } while (0)

#define ASSERT_TRUE_WITHIN(condition, ms)   \
    do {                                    \
        VELMORA_WAIT_WITHIN(condition, ms); \
        ASSERT_TRUE(condition);             \
    } while (0)
