// SPDX-License-Identifier: GPL-3.0-or-later
// The creator's window and the typing of questions: layout, reset, Next, Enter and the
// Change handlers.
#include "creatorfixture.h"

#include "shell/twips.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

namespace velmora {

namespace {

using Entry = CreatorFixture;

TEST_F(Entry, WindowHasItsCaptionButtonsSizeAndNotes) {
    TestCreator& w = makeTest();
    EXPECT_EQ(w.form().windowTitle(), QStringLiteral("Test Creator for Velmora"));
    const Qt::WindowFlags flags = w.form().windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // The client widget is measured because it is the parent of the controls in the placement test
    // below; that area, not the outer window, must be 10635 by 7770 twips.
    EXPECT_EQ(w.form().client()->size(), QSize(twipsToPixels(10635), twipsToPixels(7770)));

    EXPECT_EQ(w.Label9.caption(), QStringLiteral("Note - "));
    EXPECT_EQ(w.Label8.caption(),
              QStringLiteral("Minimum 6 questions, maximum 300 questions (may vary)."));
    EXPECT_EQ(w.Label11.caption(),
              QStringLiteral("Double quotes (\") will be replaced with single (')."));
    EXPECT_EQ(w.Label12.caption(),
              QStringLiteral("( saved in \"c:\\Test\\Tests\\NewTest\" folder  )"));
    EXPECT_EQ(w.Label7.caption(),
              QStringLiteral("Test Name - characters not allowed:   \\/:*?\"<>| "));
    // The check box starts checked, which is the state in which Next keeps the stationary text for
    // the following question.
    EXPECT_EQ(w.Check1.value(), 1);
    // Qt keeps horizontal and vertical alignment in one set of flags. The mask leaves only the
    // horizontal part, so a vertical flag such as AlignVCenter can't make the comparison fail.
    EXPECT_EQ(static_cast<QLabel*>(w.Label9.widget())->alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_EQ(static_cast<QLabel*>(w.QuestionNumber.widget())->frameShape(), QFrame::Box);
    EXPECT_EQ(static_cast<QLineEdit*>(w.TestName.widget())->alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignLeft);
    for (TextBox* centred : {&w.QuestionStationary, &w.QuestionFluid, &w.Answer}) {
        EXPECT_EQ(
            static_cast<QLineEdit*>(centred->widget())->alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignHCenter);
    }

    // The menu tree is flattened into one list, with items indented by two spaces under their
    // menu, so a single comparison covers the texts, their order and their nesting. An ampersand
    // marks the letter used with Alt.
    QStringList menus;
    for (QAction* top : w.form().menuBar()->actions()) {
        menus << top->text();
        for (QAction* item : top->menu()->actions()) menus << QStringLiteral("  ") + item->text();
    }
    EXPECT_EQ(menus, (QStringList{"&File", "  &Combine Tests", "  E&xit", "&Help", "  A&bout"}));
}

TEST_F(Entry, EveryControlSitsAtItsPlaceWithItsFont) {
    TestCreator& w = makeTest();
    // Places and sizes are in twips and go through twipsRect before they are compared with the
    // widget's pixels. Font sizes are in points and need a double, as 14.25 and 9.75 show.
    struct Row {
        Control* control;
        int left, top, width, height;
        double points;
    };
    // clang-format off
    const Row rows[] = {
        {&w.Label9, 240, 240, 975, 495, 12},           {&w.Label8, 1320, 120, 8895, 375, 12},
        {&w.Label11, 1320, 480, 8895, 375, 12},        {&w.Label12, 1320, 840, 8895, 375, 12},
        {&w.Label7, 1320, 1800, 9135, 375, 12},        {&w.TestName, 1320, 2160, 9135, 525, 14.25},
        {&w.Label1, 1320, 2760, 4335, 375, 12},        {&w.Label2, 5880, 2760, 4335, 375, 12},
        {&w.Label3, 1320, 3120, 4335, 375, 12},        {&w.Check1, 3600, 3120, 2055, 255, 9.75},
        {&w.Label4, 5880, 3120, 4335, 375, 12},        {&w.QuestionNumber, 240, 3360, 735, 735, 15.75},
        {&w.QuestionStationary, 1320, 3480, 4335, 525, 14.25},
        {&w.QuestionFluid, 5880, 3480, 4575, 525, 14.25},
        {&w.Label5, 1320, 4080, 4335, 375, 12},        {&w.Label6, 1320, 4440, 4335, 375, 12},
        {&w.Answer, 1320, 4800, 9135, 525, 14.25},     {&w.Label10, 120, 5400, 1335, 375, 9.75},
        {&w.Data1, 120, 5760, 6495, 405, 12},          {&w.Data2, 120, 6240, 6495, 405, 12},
        {&w.Data3, 120, 6720, 6495, 405, 12},          {&w.Data4, 120, 7200, 6495, 405, 12},
        {&w.NextQuestion, 6840, 5760, 3615, 855, 14.25},
        {&w.Done, 6840, 6720, 3615, 855, 14.25},
    };
    // clang-format on
    for (const Row& r : rows) {
        QWidget* at = r.control->widget();
        // Puts the control's accessible name into a failure message, since the checks in the loop
        // are the same for every row.
        SCOPED_TRACE(at->accessibleName().toStdString());
        EXPECT_EQ(at->parentWidget(), w.form().client());
        EXPECT_EQ(at->geometry(), twipsRect(r.left, r.top, r.width, r.height));
        EXPECT_DOUBLE_EQ(at->font().pointSizeF(), r.points);
        EXPECT_TRUE(at->font().bold());
        EXPECT_EQ(at->font().family(), QStringLiteral("Comic Sans MS"));
    }
}

TEST_F(Entry, LoadingShowsAnEmptyWindowAndTabbingFollowsTheAuthorsOrder) {
    TestCreator& w = makeTest();
    // A Qt widget reports hasFocus() only while its window is active, so without this wait the
    // focus checks below could fail although the tab order is right.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.form()));
    expectEmpty(w);

    // Tab from the name box walks the boxes, the buttons and the check box in that order
    // (Tab passes over disabled buttons, so both are enabled here).
    w.NextQuestion.setEnabled(true);
    w.Done.setEnabled(true);
    // The name box is left out because expectEmpty has just found the focus there; the first Tab
    // starts from it. Each later Tab goes to whatever holds the focus by then, so after one wrong
    // stop the following failures may be mere consequences.
    const std::vector<const Control*> order{&w.QuestionStationary, &w.QuestionFluid, &w.Answer,
                                            &w.NextQuestion,       &w.Done,          &w.Check1};
    for (const Control* next : order) {
        QTest::keyClick(w.form().focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(next->hasFocus()) << next->widget()->accessibleName().toStdString();
    }
}

TEST_F(Entry, ShowingTheShownWindowAgainChangesNothing) {
    TestCreator& w = makeTest();
    store(w, "The Capital of :", "Alabama", "Montgomery");
    w.TestName.setText("Caps");
    // A second File > Make Test must give back the same object and must not run the reset. The
    // stored question, the name and the enabled DONE button would all be lost if it did.
    EXPECT_EQ(&makeTest(), &w);
    EXPECT_EQ(w.QuestionCount, 1);
    EXPECT_EQ(w.TestName.text(), QStringLiteral("Caps"));
    EXPECT_EQ(w.QuestionStationary.text(), QStringLiteral("The Capital of :"));
    EXPECT_TRUE(w.Done.enabled());
}

// One state of the check box and what Next must do in it: the text left in the stationary box, and
// whether the focus goes to the fluid box or to the stationary one.
struct NextCase {
    const char* name;
    int check;
    const char* stationaryAfter;
    bool focusInFluid;
};

// GoogleTest finds this overload by the argument's namespace and prints the case by its name;
// otherwise it would fall back to dumping the bytes of the struct.
void PrintTo(const NextCase& c, std::ostream* os) {
    *os << c.name;
}

class NextStores : public CreatorFixture, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextStores, TheQuestionIntoTheListsAndEmptiesTheBoxes) {
    TestCreator& w = makeTest();
    // Set before the first question is stored, because Next acts on the check box each time it
    // stores one.
    w.Check1.setValue(GetParam().check);
    store(w, "The Capital of :", "Alabama", "Montgomery");
    w.QuestionFluid.setText("Alaska");
    w.Answer.setText("Juneau");
    // Unchecked, the first Next has emptied the stationary box and a second question needs the
    // text again. Checked, the text must still be there from the first question, so it is
    // deliberately not set; the second entry in Data2 proves it was kept.
    if (GetParam().check == 0) w.QuestionStationary.setText("The Capital of :");
    click(w.NextQuestion);

    EXPECT_EQ(w.Data1.items().items(), (QStringList{"1", "2"}));
    EXPECT_EQ(w.Data2.items().items(), (QStringList{"The Capital of :", "The Capital of :"}));
    EXPECT_EQ(w.Data3.items().items(), (QStringList{"Alabama", "Alaska"}));
    EXPECT_EQ(w.Data4.items().items(), (QStringList{"Montgomery", "Juneau"}));
    // Each list's visible line is the entry just stored.
    EXPECT_EQ(w.Data1.listIndex(), 1);
    EXPECT_EQ(w.Data1.text(), QStringLiteral("2"));
    EXPECT_EQ(w.Data3.text(), QStringLiteral("Alaska"));
    EXPECT_EQ(w.Data4.text(), QStringLiteral("Juneau"));
    EXPECT_EQ(w.QuestionFluid.text(), QString());
    EXPECT_EQ(w.Answer.text(), QString());
    EXPECT_EQ(w.QuestionStationary.text(), QString::fromUtf8(GetParam().stationaryAfter));
    EXPECT_EQ(w.QuestionFluid.hasFocus(), GetParam().focusInFluid);
    EXPECT_EQ(w.QuestionStationary.hasFocus(), !GetParam().focusInFluid);
    EXPECT_EQ(w.QuestionCount, 2);
    // The caption is the number of the question being typed, one more than the count stored: 2
    // stored shows 3.
    EXPECT_EQ(w.QuestionNumber.caption(), QStringLiteral("3"));
    EXPECT_TRUE(w.Done.enabled());
    EXPECT_FALSE(w.NextQuestion.enabled());
}

INSTANTIATE_TEST_SUITE_P(Reuse, NextStores,
                         ::testing::Values(NextCase{"Checked", 1, "The Capital of :", true},
                                           NextCase{"Unchecked", 0, "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Entry, NextWithAnEmptyBoxStoresNothing) {
    TestCreator& w = makeTest();
    store(w, "The Capital of :", "Alabama", "Montgomery");
    w.QuestionStationary.setText(QString());
    // From here the keyboard is used: Alaska goes to the fluid box, Enter moves to the answer box,
    // Juneau goes there, and the last Enter tries to store.
    w.QuestionFluid.setFocus();
    type(w, "Alaska");
    enter(w);
    type(w, "Juneau");
    enter(w);  // Enter in the answer box runs Next

    EXPECT_EQ(w.Data1.count(), 1);
    EXPECT_EQ(w.Data4.items().items(), QStringList{"Montgomery"});
    EXPECT_EQ(w.QuestionCount, 1);
    EXPECT_EQ(w.QuestionNumber.caption(), QStringLiteral("2"));
    EXPECT_EQ(w.QuestionFluid.text(), QStringLiteral("Alaska"));
    EXPECT_EQ(w.Answer.text(), QStringLiteral("Juneau"));
    EXPECT_TRUE(w.Answer.hasFocus());
    EXPECT_TRUE(w.NextQuestion.enabled());
    // Typing the fluid part took DONE away, and a Next that stores nothing doesn't give it back.
    EXPECT_FALSE(w.Done.enabled());

    // The same for the Next button, with the fluid or the answer box empty.
    w.QuestionStationary.setText("The Capital of :");
    // Each box gets its text back before the next one is emptied, so exactly one box is empty at
    // each click and each one alone must be enough to stop Next.
    for (TextBox* emptied : {&w.QuestionFluid, &w.Answer}) {
        const QString kept = emptied->text();
        emptied->setText(QString());
        click(w.NextQuestion);
        EXPECT_EQ(w.QuestionCount, 1);
        emptied->setText(kept);
    }
}

TEST_F(Entry, EnterIsTheOnlyKeyThatMovesTheFocus) {
    TestCreator& w = makeTest();
    // The text of the stationary box is part of a step because Enter in the name box depends on
    // it: empty, the focus goes there; filled, it skips to the fluid box.
    struct Step {
        TextBox* from;
        const char* stationary;
        TextBox* to;
    };
    const Step steps[] = {
        {&w.TestName, "", &w.QuestionStationary},
        {&w.TestName, "The Capital of :", &w.QuestionFluid},
        {&w.QuestionStationary, "The Capital of :", &w.QuestionFluid},
        {&w.QuestionFluid, "The Capital of :", &w.Answer},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.from->widget()->accessibleName().toStdString());
        w.QuestionStationary.setText(QString::fromUtf8(s.stationary));
        s.from->setFocus();
        // An ordinary letter must leave the focus alone. It also serves after Enter, where the
        // text must still end in x, which shows that Enter added nothing to the box.
        type(w, "x");
        EXPECT_TRUE(s.from->hasFocus());
        enter(w);
        EXPECT_TRUE(s.to->hasFocus());
        EXPECT_TRUE(s.from->text().endsWith('x'));
    }
    // No step starts from the answer box, where Enter would run Next, so moving through the others
    // must not have stored a question.
    EXPECT_EQ(w.QuestionCount, 0);
}

TEST_F(Entry, TypingAFluidPartAfterNextTakesDoneAwayUntilTheNextNext) {
    TestCreator& w = makeTest();
    store(w, "The Capital of :", "Alabama", "Montgomery");
    ASSERT_TRUE(w.Done.enabled());
    ASSERT_TRUE(w.QuestionFluid.hasFocus());
    type(w, "A");
    EXPECT_FALSE(w.Done.enabled());
    // Backspace brings the box back to the empty state it had after Next, but the buttons don't
    // follow: DONE stays off because the text changed at all, not because of what it now holds.
    QTest::keyClick(w.QuestionFluid.widget(), Qt::Key_Backspace);
    EXPECT_EQ(w.QuestionFluid.text(), QString());
    EXPECT_FALSE(w.Done.enabled());
    EXPECT_FALSE(w.NextQuestion.enabled());

    // The stationary box changes no button; the answer box enables Next even when emptied.
    w.QuestionStationary.setText("Other");
    EXPECT_FALSE(w.NextQuestion.enabled());
    // Two changes are made so that the last one leaves the box empty. Next is enabled all the
    // same, and the check for empty boxes is left to the moment it is pressed.
    w.Answer.setText("x");
    w.Answer.setText(QString());
    EXPECT_TRUE(w.NextQuestion.enabled());
    EXPECT_FALSE(w.Done.enabled());
}

}  // namespace

}  // namespace velmora
