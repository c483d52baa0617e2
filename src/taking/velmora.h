// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "access/announcer.h"
#include "shell/windowslot.h"
#include "taking/loadtestfile.h"
#include "taking/teststate.h"
#include "taking/velmoracontrols.h"
#include "taking/velmoraservices.h"
#include "takingrules/choicecount.h"
#include "testfile/recordreader.h"
#include "testfile/stringlist.h"

#include <QColor>
#include <QString>

#include <array>
#include <memory>

namespace velmora {

// The main window: the test in progress from loading to review, with its state, its controls
// and its handlers. It lives for the whole run.
class Velmora : public VelmoraControls {
    Q_DECLARE_TR_FUNCTIONS(Velmora)

public:
    explicit Velmora(VelmoraServices services);
    ~Velmora() override;

    // Start-up and the clock.
    void Form_Load();
    void Timer2_Timer();

    // Whether a test may start: the student's name, the order and the loaded test.
    void CheckReady();
    void Text1_Change(int index);
    void Option5_Click();
    void Option6_Click();

    // Loading a test and building its choices.
    // The loader: reads the test the chooser picked into Data1 .. Data4 (not a click handler).
    void File1_Click();
    // Builds every question's four choices (the hidden button's Click).
    void GenerateSelections_Click();

    // Asking and answering.
    void StartNext_Click();
    void Option1_Click(int index);
    void Option1_KeyPress(int index, int keyAscii);
    void SelectDone_Click();

    // Review and exit.
    void Forward_Click();
    void Backward_Click();
    void ShowReviewQuestion();
    void CompleteButton_Click();
    void mnuExitItem_Click();
    void Form_Terminate();
    void Form_QueryUnload();
    void ClearAndExit();
    void Timer1_Timer();

    // Menus and the display-size buttons.
    void mnuOpenTestItem_Click();
    void mnuMakeTestItem_Click();
    void mnuCombineTestsItem_Click();
    void mnuMinimize_Click();
    void mnuDarkGreen_Click();
    void mnuAboutItem_Click();

private:
    friend class VelmoraProbe;

    // The right answer's colour as the View menu chooses it, and its mark: the colour, and
    // when it is the dark green an underline, so that it is not told by colour alone.
    QColor rightAnswerColour() const;
    void markRightAnswer(TextBox& box);
    void clearAnswerMarks(const QColor& text);

    std::array<StringList*, ChoiceCount> selectionLists();
    // After the end record `last` of a test of `questionRecords` question records: the block
    // of own wrong answers into WrongAnswer1 .. WrongAnswer3, when it is there without a flaw.
    void readOwnWrongAnswers(RecordReader& reader, const TestRecord& last,
                             qsizetype questionRecords);
    bool isReady() const;
    // The Click of either order button: it is set and the other cleared, the order is chosen,
    // and readiness is checked.
    void chooseOrder(OptionButton& chosen, OptionButton& other);
    bool autoAnswering() const;
    qsizetype questionIndex() const;
    void runCompletion();
    // After an answer: the focus to NEXT, or at the end to "<" with the score in its
    // description; then the answer's controls are disabled, with the focus already gone.
    void moveOnFromAnswer();
    // Tells screen readers what the answer area shows: each choice's text, which choice is
    // marked right (green), and the result of the answer (empty: none).
    void describeAnswers(const QString& result);
    // The same for one choice, and for the panel around them with the result.
    void describeChoice(int i);
    void describePanel(const QString& result);
    // What a choice's option button and the panel are called.
    QString choiceSaid(int i) const;
    QString choiceMarks(int i) const;
    QString panelSaid() const;
    // The steps of Form_Load, in its order: the test's lists emptied; the question area, the
    // score and the review buttons hidden; the choices' and the question's fonts; the name box
    // waiting for a name, with the order and START not yet given.
    void clearTestLists();
    void hideQuestionArea();
    void setAnswerFonts();
    void waitForName();
    // "Correct", or "Wrong, the answer is " and the right answer.
    static QString resultText(bool right, const QString& answer);
    // "Question 3 of 50: The Capital of : Alabama": the question shown, with its number.
    QString questionSaid() const;
    void writeResultsFile(const QString& percent);

    TestState state_;
    VelmoraServices services_;
    WindowSlot<LoadTestFile> loadTestFile_;
    Announcer announcer_{form().client()};
};

}  // namespace velmora
