// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "access/announcer.h"
#include "files/drivemap.h"
#include "shell/about.h"
#include "shell/checkbox.h"
#include "shell/commandbutton.h"
#include "shell/formwindow.h"
#include "shell/label.h"
#include "shell/listbox.h"
#include "shell/menuitem.h"
#include "shell/prompt.h"
#include "shell/textbox.h"
#include "shell/windowslot.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>

namespace velmora {

// The test creator window. The author types a test question by question: each Next stores the
// stationary part, fluid part and answer typed into the four feedback lists Data1 .. Data4
// (the number into Data1), and DONE writes them, numbered from 1, as a new test into
// "c:\Test\Tests\NewTest" under the cleaned name, then resets and hides the window.
//
// A test file that cannot be written is reported through the prompt with the file and the reason;
// the window then keeps every question stored and stays as it is, so DONE can be pressed
// again once the cause is fixed.
class TestCreator {
    Q_DECLARE_TR_FUNCTIONS(TestCreator)

public:
    TestCreator(const DriveMap& drives, Prompt& prompt, WindowSlot<About>& about,
                std::function<void()> openCombineTests);
    FormWindow& form() { return *form_; }

    // The reset: empty boxes and lists, question number 1, both buttons disabled. Check1 is
    // left as the user set it.
    void Form_Load();
    // The reset, the focus into TestName, the window hidden.
    void ResetAndHide();
    void NextQuestion_Click();
    void Done_Click();
    void QuestionFluid_Change();
    void Answer_Change();
    void TestName_KeyPress(int keyAscii);
    void QuestionStationary_KeyPress(int keyAscii);
    void QuestionFluid_KeyPress(int keyAscii);
    void Answer_KeyPress(int keyAscii);
    void mnuCombineTestsItem_Click();
    void mnuExitItem_Click();
    void mnuAboutItem_Click();

    Label Label9;   // "Note - ", before the three notes
    Label Label8;   // the note on how many questions a test holds
    Label Label11;  // the note that double quotes become single ones
    Label Label12;  // the note on where the test is saved
    Label Label7;   // "Test Name -" and the characters a name may not hold
    TextBox TestName;
    Label Label1;     // "Stationary Part of Question"
    Label Label2;     // "Fluid Part of Question"
    Label Label3;     // the stationary part's example, "(The Capital of : )"
    CheckBox Check1;  // "Check to Re-Use": the stationary part stays for the next question
    Label Label4;     // the fluid part's example, "(Alabama)"
    Label QuestionNumber;
    TextBox QuestionStationary, QuestionFluid;
    Label Label5;  // "Answer"
    Label Label6;  // the answer's example, "(Montgomery)"
    TextBox Answer;
    Label Label10;  // "Feedback", above Data1 .. Data4
    // The test in memory: item i holds question i's number, stationary part, fluid part and
    // answer. Each shows the entry stored last.
    ListBox Data1, Data2, Data3, Data4;
    CommandButton NextQuestion, Done;
    MenuItem mnuCombineTestsItem, mnuExitItem, mnuAboutItem;

    // Questions stored so far: the index at which Next stores the next one.
    qsizetype QuestionCount = 0;

private:
    // The four boxes, the four lists and the question number emptied. Emptying the fluid and
    // answer boxes runs their Change handlers.
    void emptyEntries();

    const DriveMap& drives_;
    Prompt& prompt_;
    WindowSlot<About>& about_;
    std::function<void()> openCombineTests_;
    std::unique_ptr<FormWindow> form_;
    // Tells a screen reader what Next stored: the boxes are emptied before the focus moves
    // into one of them, so the move itself is said of nothing.
    Announcer announcer_{form_->client()};
};

}  // namespace velmora
