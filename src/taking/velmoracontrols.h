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

    Label Label1, Label14, AnswersCorrect, Label15, TotalQuestions;
    Frame Frame2;
    OptionButton Option5, Option6;
    Label Label3, Label4, Label2;
    std::array<TextBox, 1> Text1;
    Label Label5, Label20, Label13, Label6, Label7, Label8, QuestionNumber, of, TotalNumber;
    CommandButton QuestionStationaryBigger, QuestionStationarySmaller;
    TextBox Text4{true};
    CommandButton QuestionFluidBigger, QuestionFluidSmaller;
    TextBox Text3{true};
    CommandButton StartNext, CompleteButton, Backward, Forward, AnswerSmaller;
    Frame Frame1;
    CommandButton AnswerBigger, SelectDone;
    std::array<OptionButton, 4> Option1;
    std::array<TextBox, 4> Text2{{TextBox{true}, TextBox{true}, TextBox{true}, TextBox{true}}};
    // Never shown: the folder list that tests folders, the file list whose Click is the
    // loader, and the button whose Click builds the choices.
    FolderList Dir1;
    FileList File1;
    CommandButton GenerateSelections;
    Timer Timer1{500}, Timer2{60000};

    MenuItem mnuOpenTestItem, mnuMakeTestItem, mnuCombineTestsItem, mnuExitItem;
    MenuItem mnuMinimize;
    MenuItem mnuAboutItem;

private:
    std::unique_ptr<FormWindow> form_;
};

}  // namespace velmora
