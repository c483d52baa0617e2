// SPDX-License-Identifier: GPL-3.0-or-later
// The checker and the program read every fixture alike: the checker says a test can be taken
// exactly when the main window's loader keeps it, and counts the questions the loader uses.
#include "check/checktestfile.h"
#include "fixtures.h"
#include "support/velmoraprobe.h"
#include "taking/velmorafixture.h"
#include "writers.h"

namespace velmora {

namespace {

class Agreement : public VelmoraFixture, public ::testing::WithParamInterface<CheckFixture> {};

TEST_P(Agreement, CheckerAndLoaderAgree) {
    const CheckFixture& f = GetParam();
    const CheckResult checked = checkTestBytes(f.bytes);
    pick(f.bytes);
    const bool taken = !end.ended && VelmoraProbe::state(*w).TestLoaded.isSet();
    EXPECT_EQ(checked.verdict != Verdict::CannotBeTaken, taken);
    if (taken) {
        EXPECT_EQ(checked.questionsUsed, VelmoraProbe::state(*w).LastQuestion + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Agreement, ::testing::ValuesIn(checkFixtures()),
                         [](const auto& info) { return std::string(info.param.name); });

// Every file as real writers make it: picked through the chooser, the program shows the
// questions the table gives, and the checker says it can be taken exactly when it is.
class WriterAgreement : public VelmoraFixture, public ::testing::WithParamInterface<WriterFile> {};

TEST_P(WriterAgreement, ProgramShowsTheQuestionsAndCheckerAgrees) {
    const WriterFile& f = GetParam();
    const CheckResult checked = checkTestFile(writerFilePath(f));
    pick(writerFileBytes(f));
    const bool taken = !end.ended && VelmoraProbe::state(*w).TestLoaded.isSet();
    EXPECT_EQ(taken, !f.questions.empty());
    EXPECT_EQ(checked.canBeTaken(), taken);
    if (!taken) return;
    EXPECT_EQ(checked.questionsUsed, VelmoraProbe::state(*w).LastQuestion + 1);
    EXPECT_EQ(w->Label5.caption(), QStringLiteral("StateCapitals"));
    ASSERT_EQ(VelmoraProbe::state(*w).LastQuestion + 1, qsizetype(f.questions.size()));
    for (qsizetype i = 0; i <= VelmoraProbe::state(*w).LastQuestion; ++i) {
        const auto& q = f.questions[size_t(i)];
        EXPECT_EQ(VelmoraProbe::state(*w).Data2.item(i), QString::fromUtf8(q[0]))
            << "question " << i + 1;
        EXPECT_EQ(VelmoraProbe::state(*w).Data3.item(i), QString::fromUtf8(q[1]))
            << "question " << i + 1;
        EXPECT_EQ(VelmoraProbe::state(*w).Data4.item(i), QString::fromUtf8(q[2]))
            << "question " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, WriterAgreement, ::testing::ValuesIn(writerFiles()),
                         [](const auto& info) { return writerTestName(info.param); });

}  // namespace

}  // namespace velmora
