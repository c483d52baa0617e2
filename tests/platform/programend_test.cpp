// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programend.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace velmora {
namespace {

void closingStep() {
    std::fputs("closing steps ran\n", stderr);
}

// The real ending ends the process at once with status 0: no closing step registered with the
// process (as the toolkit's and the windows' own are) runs, and nothing after the call.
TEST(ImmediateProgramEndDeathTest, EndsTheProcessAtOnceWithoutClosingSteps) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::atexit(closingStep);
            std::fputs("ending\n", stderr);
            ImmediateProgramEnd().endNow();
            std::fputs("went on after the end\n", stderr);
        },
        ::testing::ExitedWithCode(0),
        ::testing::AllOf(::testing::HasSubstr("ending"),
                         ::testing::Not(::testing::HasSubstr("closing steps ran")),
                         ::testing::Not(::testing::HasSubstr("went on"))));
}

// The ending the tests use stops the handler that asked for it and says that it was asked.
TEST(RecordingEnd, ThrowsSoTheHandlerStopsAndRecordsTheEnd) {
    RecordingEnd end;
    bool wentOn = false;
    EXPECT_THROW(
        {
            end.endNow();
            wentOn = true;
        },
        ProgramEnded);
    EXPECT_TRUE(end.ended);
    EXPECT_FALSE(wentOn);
}

}  // namespace
}  // namespace velmora
