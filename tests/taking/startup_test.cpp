// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/colours.h"
#include "support/velmoraprobe.h"
#include "velmorafixture.h"

#include <QLabel>
#include <QMenuBar>

namespace velmora {

namespace {

using Startup = VelmoraFixture;

// Checks the window from its waiting state up to a started test: which controls show, when START
// becomes available, and what a reset by Form_Load() restores. A name, an order and a loaded test
// have to come together before START appears; green backgrounds point at what is still to be
// given. Several cases set TestLoaded through the probe instead of loading a file, and must then
// call CheckReady() themselves. The remaining cases cover the menus, the clock, the display sizes,
// the title and the About window.
TEST_F(Startup, WindowShowsTheWaitingState) {
    EXPECT_EQ(w->form().windowTitle(), QStringLiteral("Velmora - R12.04.07"));
    EXPECT_EQ(w->form().client()->size(), QSize(769, 505));
    EXPECT_EQ(w->Label1.caption(), QStringLiteral("3/15/2024 2:05:09 PM"));
    EXPECT_EQ(w->Text1[0].backColor(), Colours::green());
    EXPECT_EQ(w->Label3.backColor(), Colours::green());
    EXPECT_EQ(w->Label4.backColor(), Colours::green());
    EXPECT_FALSE(w->Option5.value());
    EXPECT_FALSE(w->Option6.value());
    for (Label* shown : {&w->Label6, &w->Label7, &w->Label8, &w->Label20})
        EXPECT_TRUE(shown->visible());
    EXPECT_FALSE(w->StartNext.enabled());
    EXPECT_TRUE(w->StartNext.caption().isEmpty());
    // The list type is spelled out because the pointers are of different control types, from which
    // no common element type could be deduced.
    for (Control* hidden :
         std::initializer_list<Control*>{&w->Text3, &w->Text4, &w->Label5, &w->QuestionNumber,
                                         &w->Label13, &w->CompleteButton, &w->Forward}) {
        EXPECT_FALSE(hidden->visible());
    }
    EXPECT_FALSE(w->Frame1.enabled());
    for (TextBox& box : w->Text2) {
        EXPECT_TRUE(box.text().isEmpty());
        EXPECT_TRUE(box.locked());
        EXPECT_EQ(box.fontSize(), 18);
        EXPECT_TRUE(box.widget()->font().bold());
    }
    // Timer2 drives the clock from the start; Timer1 has to stay off, as it ends the program once
    // running.
    EXPECT_TRUE(w->Timer2.enabled());
    EXPECT_FALSE(w->Timer1.enabled());
    EXPECT_TRUE(tree.exists("c:\\Test\\Tests\\Results"));
}

TEST_F(Startup, MenusHaveTheirAccessKeysAndAreAlwaysAvailable) {
    QStringList seen;
    // Each menu title is followed by its items, which gives one flat list in display order. A
    // separator would add an empty text and fail the comparison. The ampersands mark the access
    // keys.
    for (QAction* menu : w->form().menuBar()->actions()) {
        seen << menu->text();
        for (QAction* item : menu->menu()->actions()) {
            seen << item->text();
            EXPECT_TRUE(item->isEnabled());
        }
    }
    EXPECT_EQ(seen,
              (QStringList{"&File", "Take &Test", "&Make Test", "&Combine Tests", "E&xit", "&View",
                           "Mi&nimize", "Dark &Green Right Answer", "&Help", "A&bout"}));
}

// Name, order and test can come in any order; START comes with the last of them.
TEST_F(Startup, CheckReadyInEveryOrder) {
    // All six orders of three steps: 0 types the name, 1 chooses the question order, 2 marks a
    // test as loaded.
    const std::vector<std::array<int, 3>> orders = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                                    {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (const auto& order : orders) {
        // Each round has to begin from the waiting state, or START would still be there from the
        // round before.
        w->Form_Load();
        for (int step = 0; step < 3; ++step) {
            // Runs ahead of each step, so START must be missing with none, one and two of the
            // three given.
            EXPECT_FALSE(w->StartNext.enabled()) << order[0] << order[1] << order[2];
            switch (order[step]) {
                case 0:
                    typeName("   ");
                    break;  // spaces count as a name
                case 1:
                    w->Option6.setValue(true);
                    break;
                case 2:
                    // The flag is set directly and no control reports it, so CheckReady() has to
                    // be called by hand.
                    VelmoraProbe::state(*w).TestLoaded.set();
                    w->CheckReady();
                    break;
            }
        }
        EXPECT_TRUE(w->StartNext.enabled());
        EXPECT_EQ(w->StartNext.caption(), QStringLiteral("START"));
        // With all three given the green hints are gone, and the name box leaves the tab order.
        EXPECT_EQ(w->Label3.backColor(), Colours::buttonFace());
        EXPECT_EQ(w->Text1[0].backColor(), Colours::windowBackground());
        EXPECT_FALSE(w->Text1[0].tabStop());
    }
}

TEST_F(Startup, ErasingTheNameTakesStartAwayAndTypingBringsItBack) {
    QTest::keyClicks(w->Text1[0].widget(), "Jo");
    w->Option5.setValue(true);
    VelmoraProbe::state(*w).TestLoaded.set();
    w->CheckReady();
    ASSERT_TRUE(w->StartNext.enabled());
    // Emptied by setText(), not by keys: a change made by the program has to withdraw START too.
    w->Text1[0].setText(QString());
    EXPECT_FALSE(w->StartNext.enabled());
    EXPECT_TRUE(w->StartNext.caption().isEmpty());
    // The box returns to the colour recorded in NameBoxColor.
    EXPECT_EQ(w->Text1[0].backColor(), VelmoraProbe::state(*w).NameBoxColor);
    // The order and the test are still in place, so a single letter is enough.
    QTest::keyClicks(w->Text1[0].widget(), "J");
    EXPECT_TRUE(w->StartNext.enabled());
    w->Option6.setValue(true);  // the other order keeps START
    EXPECT_TRUE(w->StartNext.enabled());
}

TEST_F(Startup, ResetRecordsTheColoursAsTheyStand) {
    // A reset while the order labels are still green records green.
    w->Form_Load();
    // The fixture's window is loaded before this second Form_Load(), whose labels are therefore
    // green already when their colour is recorded.
    EXPECT_EQ(VelmoraProbe::state(*w).OrderLabelColor, Colours::green());
    w->Option5.setValue(true);
    // Choosing an order puts back the recorded colour, which is green here, so the label looks
    // unchanged although the option is set.
    EXPECT_EQ(w->Label3.backColor(), Colours::green());
    EXPECT_TRUE(w->Option5.value());
    EXPECT_FALSE(w->Option6.value());
}

// Once START has been available the name box is out of the tab order; the reset, which
// empties and unlocks it, puts it back, so a keyboard user can type the next name.
TEST_F(Startup, NameBoxIsInTheTabOrderWhenEmptyAndOutOfItDuringATest) {
    startTest(numberedTestFile(6));
    EXPECT_TRUE(w->Text1[0].locked());
    EXPECT_FALSE(w->Text1[0].tabStop());
    // Calls the handler directly, without going through the menu item.
    w->mnuOpenTestItem_Click();
    EXPECT_TRUE(w->Text1[0].tabStop());
    EXPECT_TRUE(w->Text1[0].text().isEmpty());
    // The order is cleared with the name, which is why both are given again below.
    EXPECT_FALSE(VelmoraProbe::state(*w).OrderChosen.isSet());

    typeName("a");
    w->Option5.setValue(true);
    VelmoraProbe::state(*w).TestLoaded.set();
    w->CheckReady();
    EXPECT_FALSE(w->Text1[0].tabStop());
    QTest::keyClick(w->Text1[0].widget(), Qt::Key_Backspace);  // erased: back in
    EXPECT_TRUE(w->Text1[0].tabStop());
}

TEST_F(Startup, ClockTickShowsTheTime) {
    // The time comes from the fixture's clock and the tick is called directly, so the case waits
    // for no real second. 14:06:00 shows as 2:06:00 PM, with the hour unpadded.
    clock.when = QDateTime(QDate(2024, 3, 15), QTime(14, 6, 0));
    w->Timer2_Timer();
    EXPECT_EQ(w->Label1.caption(), QStringLiteral("3/15/2024 2:06:00 PM"));
    EXPECT_EQ(VelmoraProbe::state(*w).TimeStamp, w->Label1.caption());
}

// One run of presses and the font size it must end at, shared by Text4 and the answer boxes.
struct SizeCase {
    bool bigger;
    int presses;
    double size;
};

// The size buttons show once a test is loaded and work once it is started: each case starts a
// test, checks that the buttons can be reached, and clicks them with the mouse.
TEST_F(Startup, DisplaySizeButtonsStayWithinTheirBounds) {
    // Sizes start at 18 and move by 2 a press. Eight presses up give 18 + 16 = 34 and sixteen give
    // 50, where a seventeenth changes nothing. Six presses down give 18 - 12 = 6, where a seventh
    // changes nothing.
    const SizeCase cases[] = {
        {true, 8, 34}, {true, 16, 50}, {true, 17, 50}, {false, 6, 6}, {false, 7, 6}};
    for (const SizeCase& c : cases) {
        // Brings the sizes back to 18; otherwise the second case would start from 34.
        w->Form_Load();
        startTest(numberedTestFile(6));
        CommandButton& question =
            c.bigger ? w->QuestionStationaryBigger : w->QuestionStationarySmaller;
        CommandButton& answers = c.bigger ? w->AnswerBigger : w->AnswerSmaller;
        for (CommandButton* b : {&question, &answers}) {
            // Qt ignores mouse clicks on a disabled widget, so this is checked first to keep a
            // size failure below from having another cause.
            ASSERT_TRUE(b->widget()->isVisible()) << b->caption().toStdString();
            ASSERT_TRUE(b->widget()->isEnabled()) << b->caption().toStdString();
        }
        for (int i = 0; i < c.presses; ++i) {
            QTest::mouseClick(question.widget(), Qt::LeftButton);
            QTest::mouseClick(answers.widget(), Qt::LeftButton);
        }
        EXPECT_EQ(w->Text4.fontSize(), c.size) << c.presses;
        EXPECT_EQ(w->Text3.fontSize(), 18) << "the fluid box keeps its own size";
        for (TextBox& box : w->Text2) EXPECT_EQ(box.fontSize(), c.size);
    }
    w->Form_Load();
    EXPECT_EQ(w->Text4.fontSize(), 18);
}

TEST_F(Startup, TestTitleShowsAsPlainText) {
    pick(testFile("<b>x</b>", {{"s", "f1", "A"},
                               {"s", "f2", "B"},
                               {"s", "f3", "C"},
                               {"s", "f4", "D"},
                               {"s", "f5", "E"},
                               {"s", "f6", "F"}}));
    // The cast is unchecked and holds as long as a Label is built on a QLabel.
    auto* title = static_cast<QLabel*>(w->Label5.widget());
    EXPECT_EQ(title->text(), QStringLiteral("<b>x</b>"));
    // text() returns the string as set even where the label renders it as rich text. The format is
    // what proves that the tags are shown and not interpreted.
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
}

TEST_F(Startup, AboutShowsFixedTextsAndIsHiddenByTheReset) {
    w->mnuAboutItem.Click();
    // Fatal, because the lines below reach into the window through get().
    ASSERT_TRUE(about.isLoaded());
    EXPECT_TRUE(about.get().form().isVisible());
    EXPECT_EQ(about.get().Author.caption(), QStringLiteral("Author:  The Velmora developers"));
    EXPECT_EQ(about.get().Text1.text(), QStringLiteral("velmora@example.org"));
    EXPECT_TRUE(about.get().Text1.locked());
    // A second click must leave the window open, not toggle it.
    w->mnuAboutItem.Click();
    EXPECT_TRUE(about.get().form().isVisible());
    w->Form_Load();
    // The reset hides the window without unloading it, so get() can still be asked.
    EXPECT_FALSE(about.get().form().isVisible());
}

}  // namespace

}  // namespace velmora
