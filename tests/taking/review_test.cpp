// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/colours.h"
#include "shell/pressqueue.h"
#include "support/pressqueueprobe.h"
#include "support/velmoraprobe.h"
#include "velmorafixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>

#include <array>

namespace velmora {

namespace {

// Drives the window through finished, abandoned and closing tests, and checks what the review,
// Exit and Take Test leave behind. The finish() helper brings a six-question test to its end with
// one known mistake; selected() and green() then read the answer slots back as indices, so a case
// can compare the chosen slot with the marked one. Controls are read through w, internal state
// through VelmoraProbe. Cases that expect the program to end poll end.ended while the event loop
// runs.
class Review : public VelmoraFixture {
protected:
    // Six questions in order; question 2 (position 1) answered wrongly.
    void finish() {
        startTest(numberedTestFile(6));
        for (int k = 0; k < 6; ++k) {
            k == 1 ? answerWrong() : answerRight();
            // The last answer ends the test by itself, so six answers go with five presses of
            // NEXT.
            if (VelmoraProbe::state(*w).TestFinished == 0) next();
        }
        // A fatal failure returns from finish() alone; the calling case carries on after it.
        ASSERT_EQ(VelmoraProbe::state(*w).TestFinished, 1);
    }
    int selected() {
        for (int i = 0; i < ChoiceCount; ++i)
            if (w->Option1[i].value()) return i;
        // With no option set the result is -1, so callers check it before using it as an index.
        return -1;
    }
    // The mark is the text colour of a slot, not its background. No mark gives -1; a second mark
    // records a failure and the later slot is returned.
    int green() {
        int slot = -1;
        for (int i = 0; i < ChoiceCount; ++i) {
            if (w->Text2[i].foreColor() == Colours::green()) {
                EXPECT_EQ(slot, -1) << "two slots marked";
                slot = i;
            }
        }
        return slot;
    }
};

TEST_F(Review, StepsThroughTheAnswersAndStopsAtBothEnds) {
    finish();
    struct Step {
        void (Velmora::*press)();
        qsizetype position;
    };
    // Positions count from 0. Forward on the last question is expected to stay at 5, five presses
    // of Backward lead down to 0, a sixth stays there, and Forward then moves to 1.
    const Step steps[] = {{&Velmora::Forward_Click, 5},  {&Velmora::Backward_Click, 4},
                          {&Velmora::Backward_Click, 3}, {&Velmora::Backward_Click, 2},
                          {&Velmora::Backward_Click, 1}, {&Velmora::Backward_Click, 0},
                          {&Velmora::Backward_Click, 0}, {&Velmora::Forward_Click, 1}};
    for (const Step& s : steps) {
        (w.get()->*s.press)();
        EXPECT_EQ(VelmoraProbe::state(*w).CurrentQuestion, s.position);
        // Captions and fluid texts count from 1: position 3 shows "4" and "f4".
        EXPECT_EQ(w->QuestionNumber.caption(), QString::number(s.position + 1));
        EXPECT_EQ(w->TotalNumber.caption(), QStringLiteral("6"));
        EXPECT_EQ(w->Text3.text(), QStringLiteral("f%1").arg(s.position + 1));
        // Fatal, because the next line indexes Text2 with the result and -1 is no slot.
        ASSERT_GE(green(), 0);
        // The comparison is by text, since the slot an answer stands in depends on the draw.
        EXPECT_EQ(w->Text2[green()].text(), VelmoraProbe::state(*w).CorrectAnswer.item(s.position));
        ASSERT_GE(selected(), 0);
        EXPECT_EQ(w->Text2[selected()].text(),
                  VelmoraProbe::state(*w).AnswerChosen.item(s.position));
        // Chosen and marked slot differ at position 1, the question that finish() answers wrongly,
        // and agree at the other five.
        EXPECT_EQ(selected() == green(), s.position != 1);
        for (OptionButton& o : w->Option1) EXPECT_FALSE(o.enabled());
    }
}

// Question 1 of the shared-fluid test records "B" as its correct answer. The generator is
// scripted so that question 1 is offered "B" in one case and not in the other.
struct SharedFluidCase {
    // Zero-based positions: {1, 2, 3} stands for questions 2 to 4.
    std::array<int, 3> drawn;  // the questions whose answers fill the other three slots
    QStringList offered;       // the four choices of question 1
    int green;                 // the slot marked in review, -1 for none
    // GoogleTest finds this friend by argument-dependent lookup and prints a case as its choices,
    // such as A,B,C,D, instead of as raw bytes.
    friend void PrintTo(const SharedFluidCase& c, std::ostream* os) {
        *os << c.offered.join(QLatin1Char(',')).toStdString();
    }
};

class SharedFluidReview : public Review, public ::testing::WithParamInterface<SharedFluidCase> {};

// The script has to be complete before startTest(), which uses it up in order: six draws for the
// asking order, one for the slot of the own answer, three for the other answers. Adding half
// before dividing puts each value in the middle of its sixth, away from the borders where rounding
// could tip it over; q = 2 gives 2.5 / 6, about 0.417.
TEST_P(SharedFluidReview, MarksTheRecordedAnswerOrNothing) {
    const SharedFluidCase& c = GetParam();
    // The asking order: each of the six draws lands on a free slot.
    for (int k = 0; k < 6; ++k) rng.script.push_back((k + 0.5) / 6);
    // Question 1: its own answer in slot 1, then the drawn answers in slots 2 to 4.
    rng.script.push_back(0.1);
    for (int q : c.drawn) rng.script.push_back((q + 0.5) / 6);
    startTest(sharedFluidTest());
    const QStringList offered = {VelmoraProbe::state(*w).TestPosition1.item(0),
                                 VelmoraProbe::state(*w).TestPosition2.item(0),
                                 VelmoraProbe::state(*w).TestPosition3.item(0),
                                 VelmoraProbe::state(*w).TestPosition4.item(0)};
    // Fatal, because the expected mark means nothing if the script led to other choices.
    ASSERT_EQ(offered, c.offered);
    for (int k = 0; k < 6; ++k) {
        // The text to press comes from Data4, not from CorrectAnswer: in the second case question
        // 1 records "B" without offering it.
        answer(VelmoraProbe::state(*w).Data4.item(k));
        if (VelmoraProbe::state(*w).TestFinished == 0) next();
    }
    // Five presses lead from position 5 to 0; the sixth relies on Backward stopping at the first
    // question.
    for (int k = 0; k < 6; ++k) w->Backward_Click();
    ASSERT_EQ(VelmoraProbe::state(*w).CurrentQuestion, 0);
    EXPECT_EQ(VelmoraProbe::state(*w).CorrectAnswer.item(0), QStringLiteral("B"));
    EXPECT_EQ(green(), c.green);
}

// Question 1 brings its own "A" to slot 0. Drawing positions 1, 2 and 3 adds B, C and D, so the
// recorded "B" stands at index 1. Drawing 2, 3 and 4 adds C, D and E; "B" is not offered and
// green() has to return -1.
INSTANTIATE_TEST_SUITE_P(Offered, SharedFluidReview,
                         ::testing::Values(SharedFluidCase{{1, 2, 3}, {"A", "B", "C", "D"}, 1},
                                           SharedFluidCase{{2, 3, 4}, {"A", "C", "D", "E"}, -1}));

TEST_F(Review, CompleteEmptiesTheAreaAndEndsHalfASecondLater) {
    finish();
    w->CompleteButton.setValue(true);
    for (TextBox& box : w->Text2) EXPECT_TRUE(box.text().isEmpty());
    EXPECT_TRUE(w->Text3.text().isEmpty());
    EXPECT_TRUE(w->Text4.text().isEmpty());
    EXPECT_TRUE(w->QuestionNumber.caption().isEmpty());
    EXPECT_FALSE(w->Forward.enabled());
    EXPECT_TRUE(w->CompleteButton.visible());
    // Fatal, because the wait below depends on this timer firing.
    ASSERT_TRUE(w->Timer1.enabled());
    EXPECT_EQ(w->Timer1.interval(), 500);
    // No event loop has run since the press, so the end must still be pending here.
    EXPECT_FALSE(end.ended);
    // Waits at most 300 times 10 ms, about three seconds against the timer's half second, and
    // stops as soon as the end is seen. qWait() processes events, which lets the timer fire.
    for (int i = 0; i < 300 && !end.ended; ++i) QTest::qWait(10);
    EXPECT_TRUE(end.ended);
}

TEST_F(Review, ExitInTheMiddleOfATestEndsWithoutResults) {
    startTest(numberedTestFile(6));
    answerRight();
    w->mnuExitItem.Click();
    EXPECT_TRUE(w->Text3.text().isEmpty());
    for (int i = 0; i < 300 && !end.ended; ++i) QTest::qWait(10);
    EXPECT_TRUE(end.ended);
    EXPECT_TRUE(QDir(tree.real("c:\\Test\\Results")).isEmpty());
}

TEST_F(Review, ExitDuringTheAutomaticRunStopsItAtOnce) {
    // The event loop gets its turn after every automatic press, so the run can be caught with
    // the press of NEXT queued.
    PressChainProbe::setBudget(0);
    // The budget is set through a static call and not tied to this window. The guard puts it back
    // even when an ASSERT leaves the case early.
    const auto restore = qScopeGuard([] { PressChainProbe::setBudget(std::nullopt); });
    // Thirty questions keep the run well short of its end when it is caught around the third.
    startTest(numberedTestFile(30), true, "demo player");
    // Let the run go on until a question is scored and the press of NEXT is queued.
    for (int i = 0;
         i < 1000 && !(VelmoraProbe::state(*w).CurrentQuestion >= 2 && w->StartNext.enabled());
         ++i) {
        QCoreApplication::processEvents();
    }
    // Shows that the loop stopped on its condition and not on its limit of 1000 rounds.
    ASSERT_TRUE(w->StartNext.enabled());
    ASSERT_EQ(VelmoraProbe::state(*w).TestFinished, 0);
    // Counted before Exit, so that an answer given by a press still in the queue would show up as
    // a difference.
    const qsizetype answered = VelmoraProbe::state(*w).AnswerChosen.count();

    w->mnuExitItem.action()->trigger();
    // The wait also gives the queued press of NEXT its turn, so the checks below cover what it
    // might have done.
    for (int i = 0; i < 300 && !end.ended; ++i) QTest::qWait(10);
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(VelmoraProbe::state(*w).AnswerChosen.count(), answered);
    EXPECT_TRUE(w->Text3.text().isEmpty());
    EXPECT_TRUE(w->Text4.text().isEmpty());
    EXPECT_TRUE(w->QuestionNumber.caption().isEmpty());
    for (const TextBox& box : w->Text2) EXPECT_TRUE(box.text().isEmpty());
    EXPECT_EQ(VelmoraProbe::state(*w).TestFinished, 0);
    EXPECT_TRUE(QDir(tree.real("c:\\Test\\Results")).isEmpty());
}

TEST_F(Review, TakeTestWhileClosingKeepsTheProgramRunning) {
    finish();
    w->CompleteButton.setValue(true);
    // Chosen within the half second before the pending end, which it has to call off.
    w->mnuOpenTestItem.Click();
    // A stopped Timer1 ticks no more; whatever the menu left to run runs now.
    EXPECT_FALSE(w->Timer1.enabled());
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(end.ended);
    EXPECT_FALSE(VelmoraProbe::state(*w).TestLoaded.isSet());
}

TEST_F(Review, WindowSystemCloseRequestEndsLikeExit) {
    w->form().close();
    // Qt hides a window whose close event is accepted. Still being visible shows that the request
    // was turned down and the end left to Timer1.
    EXPECT_TRUE(w->form().isVisible());
    EXPECT_TRUE(w->Timer1.enabled());
}

TEST_F(Review, TakeTestDuringATestDropsItWithoutResults) {
    startTest(numberedTestFile(6));
    answerRight();
    w->mnuOpenTestItem.Click();
    EXPECT_TRUE(w->Text1[0].text().isEmpty());
    // One question was already answered right, so the unset order, empty holder and zero count
    // come from the reset.
    EXPECT_FALSE(VelmoraProbe::state(*w).OrderChosen.isSet());
    EXPECT_EQ(VelmoraProbe::state(*w).CorrectHolder.count(), 0);
    EXPECT_EQ(VelmoraProbe::state(*w).CorrectCount, 0);
    EXPECT_TRUE(VelmoraProbe::loadTestFile(*w).get().form().isVisible());
    EXPECT_TRUE(QDir(tree.real("c:\\Test\\Results")).isEmpty());
}

}  // namespace

}  // namespace velmora
