// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/colours.h"
#include "shell/pressqueue.h"
#include "support/pixels.h"
#include "support/pressqueueprobe.h"
#include "support/velmoraprobe.h"
#include "velmorafixture.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionButton>

namespace velmora {

namespace {

using Asking = VelmoraFixture;

// Record n of the numbered file has the texts sn, fn and an, so in file order the first question
// shows s1 and f1 and has a1 as its answer. SELECT and NEXT stay disabled here because no choice
// has been made yet.
TEST_F(Asking, StartShowsTheFirstQuestionAndRecordsIt) {
    startTest(numberedTestFile(6));
    EXPECT_FALSE(w->Frame2.enabled());
    EXPECT_TRUE(w->Text1[0].locked());
    EXPECT_EQ(w->SelectDone.caption(), QStringLiteral("S E L E C T"));
    EXPECT_FALSE(w->SelectDone.enabled());
    EXPECT_FALSE(w->StartNext.enabled());
    EXPECT_TRUE(w->AnswerBigger.enabled());
    EXPECT_EQ(w->Text4.text(), QStringLiteral("s1"));
    EXPECT_EQ(w->Text3.text(), QStringLiteral("f1"));
    // The fluid part and the correct answer are recorded when the question is shown, before it is
    // answered, so item 0 is already there.
    EXPECT_EQ(VelmoraProbe::state(*w).TestQuestionFluid.item(0), QStringLiteral("f1"));
    EXPECT_EQ(VelmoraProbe::state(*w).CorrectAnswer.item(0), QStringLiteral("a1"));
    for (int i = 0; i < ChoiceCount; ++i) {
        EXPECT_TRUE(w->Option1[i].enabled());
        EXPECT_FALSE(w->Option1[i].value());
    }
    const TestState& s = VelmoraProbe::state(*w);
    // List i must hold what choice box i shows, so the four lists are put in box order: for i = 2,
    // TestPosition3 is compared with Text2[2].
    const StringList* shown[] = {&s.TestPosition1, &s.TestPosition2, &s.TestPosition3,
                                 &s.TestPosition4};
    for (int i = 0; i < ChoiceCount; ++i) EXPECT_EQ(shown[i]->item(0), w->Text2[i].text());
}

// The answer button is narrow: each caption stands one letter a line, and it looks disabled
// exactly while it is.
TEST_F(Asking, AnswerButtonShowsItsCaptionsLetterOverLetterAndLooksAsItWorks) {
    startTest(numberedTestFile(6));
    auto* button = static_cast<QPushButton*>(w->SelectDone.widget());
    EXPECT_EQ(w->SelectDone.shownCaption(), QStringLiteral("S\nE\nL\nE\nC\nT"));
    // The button is drawn and its pixels counted because the caption and the enabled flag do not
    // tell how it looks. While it is disabled, no pixel may come near black; once it is enabled,
    // the letters must.
    const QImage waiting = drawnInside(button);
    EXPECT_EQ(pixelsNear(waiting, Colours::black()), 0);

    // The choice box covers part of the option, so the click goes 8 pixels from the left edge, at
    // half the height, where the option itself is reached.
    QTest::mouseClick(w->Option1[2].widget(), Qt::LeftButton, {},
                      QPoint(8, w->Option1[2].widget()->height() / 2));
    ASSERT_TRUE(w->SelectDone.enabled());
    EXPECT_EQ(w->SelectDone.shownCaption(), QStringLiteral("D\nO\nN\nE"));
    // 20 is a floor and not an exact count, so the check does not depend on how a font draws the
    // four letters.
    EXPECT_GT(pixelsNear(drawnInside(button), Colours::black()), 20);
}

TEST_F(Asking, SizeButtonsResizeTheirOwnBoxAndTheSizeStaysAfterNext) {
    struct Case {
        const char* what;
        CommandButton Velmora::*bigger;
        CommandButton Velmora::*smaller;
        TextBox* box;
        TextBox* other;
    };
    // The test is started first because a test that is loaded but not started keeps
    // QuestionFluidBigger disabled, and clicks on a disabled button would change nothing.
    startTest(numberedTestFile(6));
    const Case cases[] = {
        {"fluid part", &Velmora::QuestionFluidBigger, &Velmora::QuestionFluidSmaller, &w->Text3,
         &w->Text4},
        {"stationary part", &Velmora::QuestionStationaryBigger, &Velmora::QuestionStationarySmaller,
         &w->Text4, &w->Text3},
        {"answers", &Velmora::AnswerBigger, &Velmora::AnswerSmaller, &w->Text2[3], &w->Text3},
    };
    for (const Case& c : cases) {
        // Both sizes are read afresh in each case, since an earlier case may have changed them:
        // Text3 is resized in the first case and is the box that must stay the same in the third.
        const double size = c.box->fontSize();
        const double otherSize = c.other->fontSize();
        // Three steps up and one down leave two steps, which must come to 4. A box that starts at
        // 18 goes to 20, 22 and 24, then back to 22. The buttons are pointers to members, and
        // w.get() is needed because a smart pointer does not forward ->*.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick((w.get()->*c.bigger).widget(), Qt::LeftButton);
        QTest::mouseClick((w.get()->*c.smaller).widget(), Qt::LeftButton);
        EXPECT_EQ(c.box->fontSize(), size + 4) << c.what;
        EXPECT_EQ(c.other->fontSize(), otherSize) << c.what;
    }
    answerRight();
    next();
    EXPECT_EQ(w->Text3.fontSize(), 22);
    EXPECT_EQ(w->Text4.fontSize(), 22);
    // The cases measured Text2[3] alone; here the four answer boxes must have the same size, so
    // one pair of buttons serves them together.
    for (const TextBox& box : w->Text2) EXPECT_EQ(box.fontSize(), 22);
}

TEST_F(Asking, ScoreAndLabelsFollowEachAnswer) {
    startTest(numberedTestFile(6));
    // The score labels stay hidden until there is a score to show, that is until the first answer.
    EXPECT_FALSE(w->Label14.visible());
    answerRight();
    EXPECT_TRUE(w->Label14.visible());
    EXPECT_TRUE(w->Label15.visible());
    EXPECT_EQ(w->TotalQuestions.caption(), QStringLiteral("1"));
    EXPECT_EQ(w->AnswersCorrect.caption(), QStringLiteral("1"));
    EXPECT_EQ(w->Label13.caption(), QStringLiteral("100 %"));
    EXPECT_EQ(w->StartNext.caption(), QStringLiteral("NEXT"));
    EXPECT_EQ(w->StartNext.backColor(), Colours::green());
    next();
    answerWrong();
    EXPECT_EQ(w->AnswersCorrect.caption(), QStringLiteral("1"));
    EXPECT_EQ(w->Label13.caption(), QStringLiteral("50 %"));
    next();
    answerRight();
    // 2 of 3 is 66.666..., and the label cuts it after two decimals, where rounding would give
    // 66.67. Whole values such as 50 have no decimals at all.
    EXPECT_EQ(w->Label13.caption(), QStringLiteral("66.66 %"));
    EXPECT_EQ(VelmoraProbe::state(*w).CorrectHolder.items(),
              (QStringList{"Correct", "Wrong", "Correct"}));
}

TEST_F(Asking, TheLastSelectionBeforeTheAnswerButtonCounts) {
    startTest(numberedTestFile(6));
    // The choices are shown in a drawn order, so the place of the right answer is not known
    // beforehand and is looked up by its text.
    const int right = [&] {
        for (int i = 0; i < ChoiceCount; ++i)
            if (w->Text2[i].text() == QLatin1String("a1")) return i;
        return -1;
    }();
    // Adding 2 modulo 4 gives a different choice for each place: 0 gives 2, and 3 gives 1.
    const int other = (right + 2) % ChoiceCount;
    w->Option1[other].setValue(true);
    EXPECT_EQ(w->SelectDone.caption(), QStringLiteral("DONE"));
    w->Option1[right].setValue(true);
    // Setting the value presses the button from code. The answer is scored at this point and not
    // when an option is chosen, so the earlier wrong selection leaves no trace.
    w->SelectDone.setValue(true);
    EXPECT_EQ(VelmoraProbe::state(*w).CorrectHolder.item(0), QStringLiteral("Correct"));
    EXPECT_EQ(VelmoraProbe::state(*w).AnswerChosen.item(0), QStringLiteral("a1"));
    EXPECT_EQ(w->Text2[right].foreColor(), Colours::green());
    // After scoring, the chosen option keeps its mark but is disabled, so the answer can be seen
    // and no longer changed.
    EXPECT_TRUE(w->Option1[right].value());
    EXPECT_FALSE(w->Option1[right].enabled());
}

TEST_F(Asking, EnterInAChoiceMovesTheFocusOnlyWhenTheAnswerButtonIsEnabled) {
    startTest(numberedTestFile(6));
    w->Option1[0].setFocus();
    // No choice has been made, so the answer button is still disabled and Enter has nowhere to
    // move the focus.
    QTest::keyClick(w->Option1[0].widget(), Qt::Key_Return);
    EXPECT_FALSE(w->SelectDone.hasFocus());
    QTest::mouseClick(w->Option1[0].widget(), Qt::LeftButton, {},
                      QPoint(8, w->Option1[0].widget()->height() / 2));
    ASSERT_TRUE(w->Option1[0].value());
    // The focus is put back on the option, so the Enter that follows starts from the same place as
    // the first one and differs from it only in the choice made.
    w->Option1[0].setFocus();
    QTest::keyClick(w->Option1[0].widget(), Qt::Key_Return);
    EXPECT_TRUE(w->SelectDone.hasFocus());
    QTest::keyClick(w->SelectDone.widget(), Qt::Key_Return);  // a second Enter answers
    EXPECT_EQ(VelmoraProbe::state(*w).CorrectHolder.count(), 1);
}

TEST_F(Asking, StartWhenNotReadyTakesItselfAway) {
    typeName("x");
    // With a name but no test loaded, the button is enabled and labelled by hand, so that the
    // press reaches the check made when it is pressed.
    w->StartNext.setEnabled(true);
    w->StartNext.setCaption("START");
    w->StartNext.setValue(true);
    EXPECT_FALSE(w->StartNext.enabled());
    EXPECT_TRUE(w->StartNext.caption().isEmpty());
    EXPECT_TRUE(VelmoraProbe::state(*w).TestQuestionFluid.items().isEmpty());
}

TEST_F(Asking, RandomOrderAsksInTheOrderOfTheRandomList) {
    startTest(numberedTestFile(6), false);
    for (int k = 0; k < 6; ++k) {
        // The random list holds question numbers that count from 1, so an entry of 3 at place k
        // means that f3 is asked as question k.
        const QString expected = QStringLiteral("f%1").arg(VelmoraProbe::state(*w).random.item(k));
        EXPECT_EQ(w->Text3.text(), expected) << k;
        answerRight();
        // The sixth answer finishes the test, so there is no next question to ask for.
        if (k < 5) next();
    }
    EXPECT_EQ(w->Label13.caption(), QStringLiteral("100 %"));
}

TEST_F(Asking, SharedFluidPartRecordsTheLaterAnswerButScoresTheShownQuestion) {
    startTest(sharedFluidTest());
    // Two questions have the same fluid part. The record for the first one holds B, the answer of
    // the later one, although its own answer is A; the score must still go by A.
    EXPECT_EQ(VelmoraProbe::state(*w).CorrectAnswer.item(0), QStringLiteral("B"));
    answer("A");  // the question's own answer
    EXPECT_EQ(VelmoraProbe::state(*w).CorrectHolder.item(0), QStringLiteral("Correct"));
    next();
    EXPECT_EQ(VelmoraProbe::state(*w).CorrectAnswer.item(1), QStringLiteral("B"));
}

TEST_F(Asking, DemoPlayerAnswersA498QuestionTestFromOnePressOfStart) {
    // The file has 600 questions, of which the loader keeps 498. The name "demo player" makes the
    // test answer itself once it is started.
    startTest(numberedTestFile(600), true, "demo player");
    runQueued();
    ASSERT_EQ(VelmoraProbe::state(*w).TestFinished, 1);
    EXPECT_EQ(VelmoraProbe::state(*w).CorrectCount, 498);
    EXPECT_EQ(w->Label13.caption(), QStringLiteral("100 %"));
    const QByteArray results =
        tree.get("c:\\Test\\Results\\T_demo player_100 percent_3-15-2024_2 05 09_PM_Results.csv");
    const QList<QByteArray> lines = results.split('\n');
    // 498 questions, three lines around them (BOR, the headings and EOR), and the empty piece that
    // split leaves after the last line end.
    ASSERT_EQ(lines.size(), 498 + 3 + 1);
    EXPECT_EQ(lines[0], QByteArray("BOR,100 %,demo player,3-15-2024_2 05 09_PM,T\r"));
    EXPECT_TRUE(lines[499].startsWith("498,Correct,s498,f498,a498,a498,"))
        << lines[499].toStdString();
    EXPECT_EQ(lines[500], QByteArray("EOR\r"));
}

// A click on an option button's circle, the part of it that its choice box leaves uncovered.
void clickCircle(OptionButton& o) {
    auto* radio = static_cast<QRadioButton*>(o.widget());
    QStyleOptionButton opt;
    opt.initFrom(radio);
    const QRect circle =
        radio->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &opt, radio);
    QTest::mouseClick(radio, Qt::LeftButton, {}, circle.center());
}

// Counts the paints of one window and its controls.
struct PaintCount : QObject {
    // The filter sits on the application and so sees the events of other objects too; eventFilter
    // therefore counts just the paints of widgets whose window is the given one. Qt drops the
    // filter when this object is destroyed.
    explicit PaintCount(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        // The type is checked before the cast, because objects that are not widgets also pass
        // through an application filter.
        if (e->type() == QEvent::Paint && o->isWidgetType() &&
            static_cast<QWidget*>(o)->window() == window_) {
            ++paints;
        }
        // False lets the event go on to its receiver; true would swallow it and change the run
        // being watched.
        return false;
    }
    QWidget* window_;
    int paints = 0;
};

TEST_F(Asking, DemoPlayerRunTakesNoClickOrKeyBetweenItsPresses) {
    // The event loop gets its turn after every automatic press, so the input below comes
    // between each press and the next, while the run waits with an answer chosen or scored.
    PressChainProbe::setBudget(0);
    // The guard puts the budget back even when an ASSERT leaves the test early, so later tests do
    // not inherit the value 0.
    const auto restore = qScopeGuard([] { PressChainProbe::setBudget(std::nullopt); });
    PaintCount painted(&w->form());
    startTest(numberedTestFile(30), true, "demo player");
    // Keys go to the control that has the focus in the window (the window of the offscreen
    // platform is never active), or to the first choice.
    auto focused = [&] {
        QWidget* f = w->form().focusWidget();
        return f ? f : w->Option1[0].widget();
    };
    // What a student might do while it runs: a wrong choice by the mouse, the arrow keys and
    // Space on the choice with the focus, the answer button and NEXT by the mouse and Enter.
    const std::function<void()> inputs[] = {
        [&] {
            const QString right =
                VelmoraProbe::state(*w).CorrectAnswer.item(VelmoraProbe::state(*w).CurrentQuestion);
            for (int i = 0; i < ChoiceCount; ++i) {
                // Just the wrong choices are clicked, so a click that got through could turn an
                // answer to Wrong, and the results checked below would show it.
                if (w->Text2[i].text() != right) clickCircle(w->Option1[i]);
            }
        },
        [&] { QTest::keyClick(focused(), Qt::Key_Down); },
        [&] { QTest::keyClick(focused(), Qt::Key_Up); },
        [&] { QTest::keyClick(focused(), Qt::Key_Space); },
        [&] { QTest::keyClick(focused(), Qt::Key_Tab); },
        [&] { QTest::mouseClick(w->SelectDone.widget(), Qt::LeftButton); },
        [&] { QTest::mouseClick(w->StartNext.widget(), Qt::LeftButton); },
        [&] { QTest::keyClick(focused(), Qt::Key_Return); },
    };
    int sent = 0;
    // Each turn lets the event loop run and then sends one input, going round the eight in order.
    // The limit of 5000 turns makes a run that stands still fail instead of hanging.
    for (int turn = 0; turn < 5000 && VelmoraProbe::state(*w).TestFinished == 0; ++turn) {
        QCoreApplication::processEvents();
        // The state is asked again because processEvents may just have finished the run, after
        // which the window takes input. The 8 is the length of `inputs` and must change with it,
        // or an added input is never sent.
        if (VelmoraProbe::state(*w).TestFinished == 0) inputs[sent++ % 8]();
    }
    ASSERT_EQ(VelmoraProbe::state(*w).TestFinished, 1);
    // Input came between every two presses: the answer button and NEXT of each question but
    // the last, whose answer ends the run.
    EXPECT_GE(sent, 30 * 2 - 2);
    EXPECT_GT(painted.paints, 0) << "the window was not painted during the run";
    const QStringList written = QDir(tree.real("c:\\Test\\Results")).entryList(QDir::Files);
    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(written[0].toStdString(),
              "T_demo player_100 percent_3-15-2024_2 05 09_PM_Results.csv");
    const QList<QByteArray> lines =
        tree.get(QStringLiteral("c:\\Test\\Results\\") + written[0]).split('\n');
    ASSERT_EQ(lines.size(), 30 + 3 + 1);
    for (int k = 1; k <= 30; ++k) {
        EXPECT_TRUE(lines[k + 1].startsWith(QByteArray::number(k) + ",Correct,"))
            << lines[k + 1].toStdString();
    }
    EXPECT_EQ(VelmoraProbe::state(*w).CorrectCount, 30);

    // Once the run is over, the window takes input again.
    clickCircle(w->Option1[0]);
    // The run ends on question 29, the last when counting from 0. Forward has nowhere to go and
    // leaves it at 29; Backward then gives 28.
    QTest::mouseClick(w->Forward.widget(), Qt::LeftButton);
    EXPECT_EQ(VelmoraProbe::state(*w).CurrentQuestion, 29);
    QTest::mouseClick(w->Backward.widget(), Qt::LeftButton);
    EXPECT_EQ(VelmoraProbe::state(*w).CurrentQuestion, 28);
}

TEST_F(Asking, NamesCloseToTheDemoNameAnswerByHand) {
    // The names differ from the demo name by a capital, a doubled space and a space at the end, so
    // the match has to be exact.
    for (const char* name : {"Demo player", "demo  player", "demo player "}) {
        // The window is set back before each name, since a test that is still loaded would keep
        // the next file from loading.
        w->Form_Load();
        startTest(numberedTestFile(6), true, name);
        runQueued();
        EXPECT_EQ(VelmoraProbe::state(*w).CorrectHolder.count(), 0) << name;
        EXPECT_EQ(VelmoraProbe::state(*w).TestFinished, 0) << name;
    }
}

}  // namespace

}  // namespace velmora
