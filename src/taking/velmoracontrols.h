// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/commandbutton.h"
#include "shell/filelist.h"
#include "shell/folderlist.h"
#include "shell/formwindow.h"
#include "shell/frame.h"
#include "shell/label.h"
#include "shell/menuitem.h"
#include "shell/optionbutton.h"
#include "shell/textbox.h"
#include "shell/timer.h"

#include <QCoreApplication>

#include <array>
#include <memory>

namespace velmora {

// The controls of the main window, placed as its layout gives them, with its menu bar and its
// two timers. The window that owns them brings them to their starting look.
class VelmoraControls {
    Q_DECLARE_TR_FUNCTIONS(Velmora)

public:
    explicit VelmoraControls(DriveMap& drives);
    virtual ~VelmoraControls();
    FormWindow& form() { return *form_; }

    Label Label1;   // the date and time, refreshed every minute by Timer2
    Label Label14;  // "Correct", beside AnswersCorrect
    Label AnswersCorrect;
    Label Label15;  // "Total", beside TotalQuestions
    Label TotalQuestions;
    Frame Frame2;                  // "Order": the two order buttons with their captions
    OptionButton Option5;          // "In Order"
    OptionButton Option6;          // "Random"
    Label Label3;                  // "In Order", Option5's caption, green until an order is chosen
    Label Label4;                  // "Random", Option6's caption, green until an order is chosen
    Label Label2;                  // "Name", before the name box
    std::array<TextBox, 1> Text1;  // the student's name, green until one is typed
    Label Label5;                  // the loaded test's title
    Label Label20;                 // the note on how many questions a test holds
    Label Label13;                 // the percent correct, once answers are scored
    Label Label6;                  // "Step 1.": enter the student's name
    Label Label7;                  // "Step 2.": load a test
    Label Label8;                  // "Step 3.": choose the order
    Label QuestionNumber, of, TotalNumber;
    CommandButton QuestionStationaryBigger, QuestionStationarySmaller;
    TextBox Text4{true};  // the question's stationary part, read only
    CommandButton QuestionFluidBigger, QuestionFluidSmaller;
    TextBox Text3{true};  // the question's fluid part, read only
    CommandButton StartNext, CompleteButton, Backward, Forward, AnswerSmaller;
    Frame Frame1;  // "Answers": the four choices and the answer button
    CommandButton AnswerBigger, SelectDone;
    std::array<OptionButton, 4> Option1;  // the four choices' buttons
    // The four choices' texts, read only, beside Option1.
    std::array<TextBox, 4> Text2{{TextBox{true}, TextBox{true}, TextBox{true}, TextBox{true}}};
    // Never shown: the folder list that tests folders, the file list whose Click is the
    // loader, and the button whose Click builds the choices.
    FolderList Dir1;
    FileList File1;
    CommandButton GenerateSelections;
    Timer Timer1{500};    // the end of the program, 500 ms after ClearAndExit arms it
    Timer Timer2{60000};  // the clock in Label1, once a minute

    MenuItem mnuOpenTestItem, mnuMakeTestItem, mnuCombineTestsItem, mnuExitItem;
    MenuItem mnuMinimize;
    // View > Dark Green Right Answer: checked, the right answer shows in dark green and
    // underlined, for low vision; unchecked (at start), in green.
    MenuItem mnuDarkGreen;
    MenuItem mnuAboutItem;

private:
    std::unique_ptr<FormWindow> form_;
};

}  // namespace velmora
