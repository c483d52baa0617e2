// The checker and the program read every fixture alike: the checker says a test can be taken
// exactly when the main window's loader keeps it, and counts the questions the loader uses.
#include "check/checktestfile.h"
#include "fixtures.h"
#include "taking/velmorafixture.h"

namespace {

class Agreement : public VelmoraFixture, public ::testing::WithParamInterface<CheckFixture> {};

TEST_P(Agreement, CheckerAndLoaderAgree) {
    const CheckFixture& f = GetParam();
    const CheckResult checked = checkTestBytes(f.bytes);
    pick(f.bytes);
    const bool taken = !end.ended && w->TestLoaded == QStringLiteral("DONE");
    EXPECT_EQ(checked.verdict != Verdict::CannotBeTaken, taken);
    if (taken) {
        EXPECT_EQ(checked.questionsUsed, w->LastQuestion + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Agreement, ::testing::ValuesIn(checkFixtures()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
