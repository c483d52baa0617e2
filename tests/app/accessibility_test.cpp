// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of the main window, read through Qt's accessibility interface.
#include "accessfixture.h"
#include "support/velmoraprobe.h"

#include "shell/colours.h"

#include <QLabel>

namespace velmora {

namespace {

using Accessible = AccessFixture;

// Checks the state the fixture leaves: program started, main window active, no test loaded. Each
// call of heard() walks the accessible tree afresh, so a value read here is the one a screen
// reader would get at that moment.
TEST_F(Accessible, StartUpTellsWhatEachControlIsFor) {
    Velmora& w = main();
    const Heard name = heard(w.Text1[0]);
    EXPECT_EQ(name.role, QAccessible::EditableText);
    EXPECT_EQ(name.name, QStringLiteral("Name"));
    EXPECT_TRUE(name.state.focused);
    for (auto [option, caption] : {std::pair{&w.Option5, "In Order"}, {&w.Option6, "Random"}}) {
        const Heard h = heard(*option);
        EXPECT_EQ(h.role, QAccessible::RadioButton) << caption;
        EXPECT_EQ(h.name, QString::fromLatin1(caption));
        // Neither order is chosen at the start, so both radio buttons must report themselves
        // unchecked.
        EXPECT_FALSE(h.state.checked) << caption;
    }
    // The whole tree is searched, not just the two order buttons, so a control anywhere in the
    // window that reports the check box role fails the test.
    for (const Heard& h : treeOf(w.form())) {
        EXPECT_NE(h.role, QAccessible::CheckBox) << h.name.toStdString();
    }
    const std::pair<CommandButton*, const char*> buttons[] = {
        {&w.QuestionStationaryBigger, "Larger question text"},
        {&w.QuestionStationarySmaller, "Smaller question text"},
        {&w.QuestionFluidBigger, "Larger question subject"},
        {&w.QuestionFluidSmaller, "Smaller question subject"},
        {&w.AnswerBigger, "Larger answer text"},
        {&w.AnswerSmaller, "Smaller answer text"},
        {&w.Backward, "Previous question"},
        {&w.Forward, "Next question"},
        // Without a caption, named by what it does.
        {&w.StartNext, "Start or next question"},
        {&w.SelectDone, "Answer with the chosen choice"},
    };
    for (auto [button, spoken] : buttons) {
        const Heard h = heard(*button);
        EXPECT_EQ(h.role, QAccessible::Button) << spoken;
        EXPECT_EQ(h.name, QString::fromLatin1(spoken));
    }
    // The time can be compared as a fixed text because the program runs on the fixture's
    // FixedClock.
    EXPECT_EQ(heard(w.Label1).name, QStringLiteral("Date and time: 3/15/2024 2:05:09 PM"));
}

// startInOrder() goes through the program's own controls, so the names read below are the ones set
// by loading the test and pressing START.
TEST_F(Accessible, QuestionShownTellsTitleNumberAndEachChoice) {
    startInOrder();
    Velmora& w = main();
    EXPECT_EQ(heard(w.Label5).name, QStringLiteral("Test title: StateCapitals"));
    EXPECT_EQ(heard(w.QuestionNumber).name, QStringLiteral("Question number: 1"));
    EXPECT_EQ(heard(w.TotalNumber).name, QStringLiteral("Number of questions: 6"));
    EXPECT_EQ(heard(w.Text3).name, QStringLiteral("Question subject"));
    EXPECT_EQ(heard(w.SelectDone).name, QStringLiteral("Select"));
    QStringList texts;
    for (int i = 0; i < ChoiceCount; ++i) {
        const Heard h = heard(w.Option1[i]);
        texts << w.Text2[i].text();
        EXPECT_EQ(h.role, QAccessible::RadioButton);
        // Slots count from 0 but are spoken from 1: the choice in slot 0 is heard as "Choice 1: "
        // and its text.
        EXPECT_EQ(h.name, QStringLiteral("Choice %1: %2").arg(i + 1).arg(w.Text2[i].text()));
        EXPECT_FALSE(h.state.checked);
        // The state flags are one-bit fields of an integer type; the cast lets both sides compare
        // as bool.
        EXPECT_EQ(bool(h.state.focused), i == 0) << "the focus is on the first choice";
    }
    // Only the presence of the answer is checked, not its slot, so the test does not depend on how
    // the choices are arranged.
    EXPECT_TRUE(texts.contains(QStringLiteral("Montgomery")));
    // The panel's description carries the result of an answer, so it has to stay empty until the
    // question is scored.
    EXPECT_TRUE(heard(w.Frame1).description.isEmpty());
    // The question is the name of the panel the focus has just entered.
    EXPECT_EQ(heard(w.Frame1).name, QStringLiteral("Question 1 of 6: The Capital of : Alabama"));
    // The choices must be children of the panel: a screen reader says a group's name when the
    // focus moves into it, and that is how the question gets heard.
    EXPECT_TRUE(w.Option1[0].widget()->parentWidget() == w.Frame1.widget());

    w.Option1[1].setValue(true);
    EXPECT_TRUE(heard(w.Option1[1]).state.checked);
    // The button's spoken name follows its caption, which changes from Select to Done once a
    // choice is selected.
    EXPECT_EQ(heard(w.SelectDone).name, QStringLiteral("Done"));
}

TEST_F(Accessible, ScoredAnswerTellsTheResultAndTheScore) {
    startInOrder();
    Velmora& w = main();
    // Kept before answering, since slotOf() looks at the current question and would give another
    // question's slot after NEXT.
    const int right = slotOf(true);
    answerByKeys(slotOf(false));
    ASSERT_EQ(VelmoraProbe::state(w).CorrectHolder.item(0), QStringLiteral("Wrong"));
    EXPECT_EQ(heard(w.Frame1).description, QStringLiteral("Wrong, the answer is Montgomery"));
    const Heard next = heard(w.StartNext);
    EXPECT_EQ(next.name, QStringLiteral("Next"));
    // The result is repeated on this button because the focus lands here after an answer, and the
    // focused control is what gets read out.
    EXPECT_EQ(next.description, QStringLiteral("Wrong, the answer is Montgomery"));
    EXPECT_TRUE(next.state.focused);
    EXPECT_EQ(heard(w.Label13).name, QStringLiteral("Percent correct: 0 %"));
    EXPECT_EQ(heard(w.AnswersCorrect).name, QStringLiteral("Answers correct: 0"));
    EXPECT_EQ(heard(w.TotalQuestions).name, QStringLiteral("Questions answered: 1"));
    EXPECT_EQ(heard(w.Option1[right]).name,
              QStringLiteral("Choice %1: Montgomery, the right answer").arg(right + 1));
    EXPECT_EQ(heard(w.SelectDone).name, QStringLiteral("Answer with the chosen choice"))
        << "no stale name on an empty caption";

    key(Qt::Key_Return);  // NEXT
    EXPECT_TRUE(heard(w.Frame1).description.isEmpty());
    // The index still means the first question's right slot; the same radio button now shows a
    // choice of the second question and must have lost the old mark.
    EXPECT_FALSE(heard(w.Option1[right]).name.contains(QStringLiteral("right answer")));
    EXPECT_EQ(heard(w.Frame1).name, QStringLiteral("Question 2 of 6: The Capital of : Alaska"));
    EXPECT_TRUE(heard(w.Option1[0]).state.focused);
    answerByKeys(slotOf(true));
    EXPECT_EQ(heard(w.Frame1).description, QStringLiteral("Correct"));
    // One right out of two answered: 1 / 2 gives 50 %.
    EXPECT_EQ(heard(w.Label13).name, QStringLiteral("Percent correct: 50 %"));
    EXPECT_EQ(heard(w.AnswersCorrect).name, QStringLiteral("Answers correct: 1"));
    EXPECT_EQ(heard(w.TotalQuestions).name, QStringLiteral("Questions answered: 2"));
}

TEST_F(Accessible, ReviewTellsTheRightAnswerAndTheChoiceMade) {
    startInOrder();
    Velmora& w = main();
    int wrongOnFirst = -1;
    for (int k = 0; k < 6; ++k) {
        // False only for k = 0, so the first question is answered wrong and the other five right,
        // which gives the 5 of 6, or 83.33 %, expected below.
        const int slot = slotOf(k != 0);
        if (k == 0) wrongOnFirst = slot;
        answerByKeys(slot);
        // No Enter after the sixth answer: the test is then finished and the focus is on the
        // Backward button, not on NEXT.
        if (k < 5) key(Qt::Key_Return);
    }
    ASSERT_EQ(VelmoraProbe::state(w).TestFinished, 1);
    EXPECT_EQ(heard(w.Label13).name, QStringLiteral("Percent correct: 83.33 %"));
    EXPECT_EQ(heard(w.SelectDone).name, QStringLiteral("Answer with the chosen choice"))
        << "not DONE in review";
    EXPECT_EQ(heard(w.CompleteButton).name, QStringLiteral("Complete"));
    // The end is said where the focus lands, on a shown control the review goes on from.
    const Heard end = heard(w.Backward);
    EXPECT_TRUE(end.state.focused);
    EXPECT_TRUE(w.Backward.visible() && w.Backward.enabled());
    // The first word is the result of the last question; the totals for the whole test follow it.
    EXPECT_EQ(end.description, QStringLiteral("Correct. Test complete: 5 of 6 right, 83.33 %"));

    // Each step back is said at the focus, which stays on "<".
    for (int k = 0; k < 5; ++k) key(Qt::Key_Space);
    // Questions are indexed from 0, so five steps back from the last one, index 5, reach index 0,
    // spoken as question 1.
    EXPECT_EQ(VelmoraProbe::state(w).CurrentQuestion, 0);
    EXPECT_TRUE(heard(w.Backward).state.focused);
    EXPECT_EQ(heard(w.QuestionNumber).name, QStringLiteral("Question number: 1"));
    EXPECT_EQ(heard(w.Frame1).description, QStringLiteral("Wrong, the answer is Montgomery"));
    EXPECT_EQ(heard(w.Frame1).name, QStringLiteral("Question 1 of 6: The Capital of : Alabama"));
    EXPECT_EQ(heard(w.Backward).description,
              QStringLiteral("Question 1 of 6: The Capital of : Alabama. Your choice: %1, wrong. "
                             "The right answer: Montgomery.")
                  .arg(w.Text2[wrongOnFirst].text()));
    EXPECT_EQ(VelmoraProbe::announcer(w).said(), heard(w.Backward).description)
        << "also said as a notice";
    for (int i = 0; i < ChoiceCount; ++i) {
        const Heard h = heard(w.Option1[i]);
        // The green text is the visible mark. It is first tied to the right answer, then the
        // spoken marks are compared with it, so what is seen and what is heard cannot drift apart.
        const bool marked = w.Text2[i].foreColor() == Colours::green();
        EXPECT_EQ(marked, w.Text2[i].text() == QLatin1String("Montgomery"));
        // The right-answer mark comes last in the name, after any "your choice", so endsWith also
        // checks their order.
        EXPECT_EQ(h.name.endsWith(QStringLiteral(", the right answer")), marked) << i;
        EXPECT_EQ(h.name.contains(QStringLiteral(", your choice")), i == wrongOnFirst) << i;
        EXPECT_EQ(bool(h.state.checked), i == wrongOnFirst) << i;
        // The text box beside each radio button has a name of its own and has to carry the same
        // two marks.
        const QString box = heard(w.Text2[i]).name;
        EXPECT_EQ(box.contains(QStringLiteral("the right answer")), marked) << i;
        EXPECT_EQ(box.contains(QStringLiteral("your choice")), i == wrongOnFirst) << i;
    }
    w.Forward.setValue(true);
    EXPECT_EQ(heard(w.Frame1).description, QStringLiteral("Correct"));
    // Looked up after the step forward, so it is the slot of the second question's answer.
    const int rightOnSecond = slotOf(true);
    EXPECT_EQ(
        heard(w.Option1[rightOnSecond]).name,
        QStringLiteral("Choice %1: Juneau, your choice, the right answer").arg(rightOnSecond + 1));
    // For a right choice the description stops at "right."; the sentence naming the right answer
    // is expected only after a wrong one.
    EXPECT_EQ(
        heard(w.Forward).description,
        QStringLiteral("Question 2 of 6: The Capital of : Alaska. Your choice: Juneau, right."));

    w.CompleteButton.setValue(true);  // empties the question area
    for (int i = 0; i < ChoiceCount; ++i) {
        // With no text to add, the name is the bare number, without the colon.
        EXPECT_EQ(heard(w.Option1[i]).name, QStringLiteral("Choice %1").arg(i + 1));
    }
}

// The chooser by ear: the drive list with its label, each folder with its depth, and which one
// is open; a folder's name as it stands, "%1" in it as well.
TEST_F(Accessible, ChooserTellsTheDriveAndEachFoldersDepthAndTheOpenOne) {
    // A folder name holding a place marker shows whether names are put together safely. With "%1,
    // level %2" filled by two chained arg() calls, the second would replace the "%1" inside the
    // name and give "4 Unit, level %2".
    tree.makeFolders("c:\\Test\\Tests\\%1 Unit");
    Velmora& w = main();
    w.mnuOpenTestItem.Click();
    LoadTestFile& chooser = VelmoraProbe::loadTestFile(w).get();
    QStringList folders;
    QString drive;
    QAccessible::Role driveRole = QAccessible::NoRole;
    bool inFolders = false;
    // The tree comes in depth-first order, so the list items met after the folder list and before
    // the file list are the folders. This relies on File1 following Dir1 in the tree.
    for (const Heard& h : treeOf(chooser.form())) {
        if (h.object == chooser.Drive1.widget()) {
            drive = h.name;
            driveRole = h.role;
        }
        if (h.object == chooser.Dir1.widget()) inFolders = true;
        if (inFolders && h.role == QAccessible::ListItem) folders << h.name;
        if (h.object == chooser.File1.widget()) inFolders = false;
    }
    EXPECT_EQ(driveRole, QAccessible::ComboBox);
    EXPECT_EQ(drive, QStringLiteral("Drive: c: [home]"));
    // The level is the depth in the path: in c:\Test\Tests the drive's root is 1, Test 2 and the
    // open folder Tests 3, so the folder made inside it is 4.
    EXPECT_EQ(folders, (QStringList{"c:\\, level 1", "Test, level 2", "Tests, level 3, open folder",
                                    "%1 Unit, level 4", "NewTest, level 4", "Results, level 4"}));
}

}  // namespace

}  // namespace velmora

namespace velmora {

// A label showing nothing is named nothing, so a review of the window passes it over; at
// the start the question's number, the score and the totals are empty.
TEST_F(Accessible, EmptyLabelsAreNotNamed) {
    int empty = 0;
    for (const Heard& h : treeOf(main().form())) {
        // The cast gives null for a node without an object as well as for other widgets, so both
        // are skipped.
        const auto* label = qobject_cast<const QLabel*>(h.object);
        if (!label || !label->text().isEmpty()) continue;
        ++empty;
        EXPECT_EQ(h.name, QString()) << label->objectName().toStdString();
    }
    // Without this the test would pass even if the loop had found no empty label to check.
    EXPECT_GT(empty, 0);
}

}  // namespace velmora
