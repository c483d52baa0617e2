// SPDX-License-Identifier: GPL-3.0-or-later
#include "taking/velmora.h"

#include "files/datafolders.h"
#include "platform/language.h"
#include "shell/colours.h"
#include "takingrules/datetimetext.h"
#include "testfile/sampletests.h"

namespace velmora {

// Brings the window to its state before a test: data folders, empty lists, a hidden question area,
// fonts, then the prompt for a name. hideQuestionArea has to run before waitForName, because it
// saves the order labels' normal colour and waitForName paints them green. Text1_Change and
// chooseOrder later put the saved colours back.
void Velmora::Form_Load() {
    // Dir1 lends the folder test: the result of setPath tells CreateDataFolders about each folder
    // it asks for.
    const bool newTree = CreateDataFolders(
        services_.drives, [this](const QString& folder) { return Dir1.setPath(folder); });
    // A newcomer finds tests to take at once. Only a tree made just now gets them, so samples
    // a user deleted never come back. Like the folders, a sample that cannot be written is
    // passed over without a word.
    if (newTree) writeSampleTests(services_.drives);
    StartNext.setCaption(QString());
    // File1_Click returns at once while this is set, so clearing it is what lets a test be loaded.
    state_.TestLoaded.clear();
    Text3.setText(QString());
    Text4.setText(QString());
    clearTestLists();
    hideQuestionArea();
    setAnswerFonts();
    waitForName();
    // Files are opened and closed within one handler, so no file handle is ever left open.
    Timer2_Timer();
    describeAnswers(QString());
}

// The loader writes just the rows it reads, so after a longer test the extra rows would stay
// behind a shorter one. A new per-question list belongs here too.
void Velmora::clearTestLists() {
    for (StringList* list : {&state_.Data1,
                             &state_.Data2,
                             &state_.Data3,
                             &state_.Data4,
                             &state_.SelectionPosition1,
                             &state_.SelectionPosition2,
                             &state_.SelectionPosition3,
                             &state_.SelectionPosition4,
                             &state_.AnswerChosen,
                             &state_.CorrectAnswer,
                             &state_.CorrectHolder,
                             &state_.random,
                             &state_.Temp,
                             &state_.TestPosition1,
                             &state_.TestPosition2,
                             &state_.TestPosition3,
                             &state_.TestPosition4,
                             &state_.TestQuestionFluid,
                             &state_.TestQuestionStationary,
                             &state_.WrongAnswer1,
                             &state_.WrongAnswer2,
                             &state_.WrongAnswer3}) {
        list->clear();
    }
}

void Velmora::hideQuestionArea() {
    state_.OrderChosen.clear();
    CompleteButton.setVisible(false);
    CompleteButton.setEnabled(false);
    state_.TestFinished = 0;
    state_.CorrectCount = 0;
    Forward.setVisible(false);
    Forward.setEnabled(false);
    Backward.setEnabled(false);
    Backward.setVisible(false);
    services_.about.hideIfLoaded();
    Text3.setLocked(true);
    for (TextBox& box : Text2) box.setText(QString());
    for (TextBox& box : Text2) box.setLocked(true);
    // The answers stay disabled until File1_Click has loaded a test, while the order can be chosen
    // before that.
    Frame1.setEnabled(false);
    Frame2.setEnabled(true);
    SelectDone.setEnabled(false);
    StartNext.setVisible(true);
    state_.StartNextColor = StartNext.backColor();
    // Read while Label3 still has its normal colour. The one value serves Label4 as well.
    state_.OrderLabelColor = Label3.backColor();
    AnswersCorrect.setCaption(QString());
    TotalQuestions.setCaption(QString());
    Label6.setVisible(true);
    Label7.setVisible(true);
    Label8.setVisible(true);
    Label13.setCaption(QString());
    Label13.setVisible(false);
    Label14.setVisible(false);
    Label15.setVisible(false);
    Label20.setVisible(true);
    // The first tick comes a whole interval later, which is why Form_Load also calls Timer2_Timer
    // directly.
    Timer2.setEnabled(true);
    Label5.setVisible(false);
    QuestionNumber.setVisible(false);
    Text4.setVisible(false);
    Text3.setVisible(false);
}

void Velmora::setAnswerFonts() {
    // The four choice boxes take their size from this stored value, so the two start out equal.
    // Text3 and Text4 get their 18 separately.
    state_.AnswerFontSize = 18;
    for (int i = 0; i < ChoiceCount; ++i) {
        Option1[i].setEnabled(false);
        Text2[i].setFontSize(state_.AnswerFontSize);
        Text2[i].setFontBold(true);
        Text2[i].setFontName(QStringLiteral("Comic Sans MS"));
    }
    Text3.setFontSize(18);
    Text3.setFontBold(true);
    Text3.setFontName(QStringLiteral("Comic Sans MS"));
    Text4.setFontName(QStringLiteral("Comic Sans MS"));
    Text4.setFontBold(true);
    Text4.setFontSize(18);
}

void Velmora::waitForName() {
    QuestionNumber.setVisible(false);
    TotalNumber.setVisible(false);
    of.setVisible(false);
    StartNext.setEnabled(false);
    Text3.setEnabled(false);
    for (CommandButton* b : {&QuestionStationaryBigger, &QuestionStationarySmaller,
                             &QuestionFluidBigger, &QuestionFluidSmaller}) {
        b->setEnabled(false);
        b->setVisible(false);
    }
    AnswerBigger.setEnabled(false);
    AnswerSmaller.setEnabled(false);
    // Saved before the green below, or Text1_Change would put green back as the normal colour.
    state_.NameBoxColor = Text1[0].backColor();
    Text1[0].setEnabled(true);
    Text1[0].setLocked(false);
    Text1[0].setText(QString());
    // Comes after setText, because Text1_Change repaints the box with NameBoxColor.
    Text1[0].setBackColor(Colours::green());
    // The empty box can be reached again from the keyboard, and typing goes into it.
    Text1[0].setTabStop(true);
    // Qt gives no focus to a disabled widget, so the box is enabled first.
    Text1[0].setFocus();
    Label3.setBackColor(Colours::green());
    Label4.setBackColor(Colours::green());
    Option5.setValue(false);
    Option6.setValue(false);
    // This timer ends the program when it fires, so it must not run until the exit arms it.
    Timer1.setEnabled(false);
}

void Velmora::Timer2_Timer() {
    // Read once, so the stamp and the label cannot fall on different sides of a minute.
    const QDateTime now = services_.clock.now();
    state_.TimeStamp = dateTimeText(now, QLocale());
    // The clock reads in the language shown; the time stamp keeps the files' forms.
    Label1.setCaption(dateTimeText(now, shownLocale()));
}

}  // namespace velmora
