// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/testcreator.h"

#include "shell/layout.h"

#include <QMenu>

namespace velmora {

// Builds the window in which a test is typed and answers its menu. The constructor makes the form
// first, since the announcer and the layout both need its client area, then places the controls,
// fills the menus, chains the tab order and connects the handlers last, so that none of them can
// run on a half-built window. From there control passes to the handlers in testcreatorentry.cpp,
// which share the question count, the four lists and the enabled state of the two buttons.
TestCreator::TestCreator(const DriveMap& drives, Prompt& prompt, WindowSlot<About>& about,
                         std::function<void()> openCombineTests)
    : drives_(drives),
      prompt_(prompt),
      about_(about),
      openCombineTests_(std::move(openCombineTests)),
      form_(std::make_unique<FormWindow>(tr("Test Creator for Velmora"), 10635, 7770,
                                         TitleButtons::MinimizeAndClose)) {
    // Combined by | with the other looks in the table below. The table's right edges agree: 1320 +
    // 9135, 5880 + 4575 and 6840 + 3615 are all 10455, inside the 10635 given to the form, so a
    // changed left or width needs its partners changed too.
    const unsigned clear = Transparent;
    // clang-format off
    applyLayout(form_->client(), "TestCreator", {
        // control            frame    left  top   width height caption                                                     font          look
        {&Label9,             nullptr, 240,  240,  975,  495,  QT_TRANSLATE_NOOP("TestCreator", "Note - "),                                                   comic(12),    RightAligned | clear},
        {&Label8,             nullptr, 1320, 120,  8895, 375,  QT_TRANSLATE_NOOP("TestCreator", "Minimum 6 questions, maximum 300 questions (may vary)."),    comic(12),    clear},
        {&Label11,            nullptr, 1320, 480,  8895, 375,  QT_TRANSLATE_NOOP("TestCreator", "Double quotes (\") will be replaced with single (')."), comic(12),    clear},
        {&Label12,            nullptr, 1320, 840,  8895, 375,  QT_TRANSLATE_NOOP("TestCreator", "( saved in \"c:\\Test\\Tests\\NewTest\" folder  )"),          comic(12),    clear},
        {&Label7,             nullptr, 1320, 1800, 9135, 375,  QT_TRANSLATE_NOOP("TestCreator", "Test Name - characters not allowed:   \\/:*?\"<>| "),         comic(12),    clear},
        {&TestName,           nullptr, 1320, 2160, 9135, 525,  nullptr,                                                     comic(14.25), Plain,   QT_TRANSLATE_NOOP("TestCreator", "Test name")},
        {&Label1,             nullptr, 1320, 2760, 4335, 375,  QT_TRANSLATE_NOOP("TestCreator", "Stationary Part of Question"),                               comic(12),    clear},
        {&Label2,             nullptr, 5880, 2760, 4335, 375,  QT_TRANSLATE_NOOP("TestCreator", "Fluid Part of Question"),                                    comic(12),    clear},
        {&Label3,             nullptr, 1320, 3120, 4335, 375,  QT_TRANSLATE_NOOP("TestCreator", "(The Capital of : )"),                                       comic(12),    clear},
        {&Check1,             nullptr, 3600, 3120, 2055, 255,  QT_TRANSLATE_NOOP("TestCreator", "Check to Re-Use"),                                           comic(9.75),  Plain},
        {&Label4,             nullptr, 5880, 3120, 4335, 375,  QT_TRANSLATE_NOOP("TestCreator", "(Alabama)"),                                                 comic(12),    clear},
        {&QuestionNumber,     nullptr, 240,  3360, 735,  735,  "",                                                          comic(15.75), Border | Centred | clear, QT_TRANSLATE_NOOP("TestCreator", "Question number")},
        {&QuestionStationary, nullptr, 1320, 3480, 4335, 525,  nullptr,                                                     comic(14.25), Centred, QT_TRANSLATE_NOOP("TestCreator", "Stationary part of question")},
        {&QuestionFluid,      nullptr, 5880, 3480, 4575, 525,  nullptr,                                                     comic(14.25), Centred, QT_TRANSLATE_NOOP("TestCreator", "Fluid part of question")},
        {&Label5,             nullptr, 1320, 4080, 4335, 375,  QT_TRANSLATE_NOOP("TestCreator", "Answer"),                                                    comic(12),    clear},
        {&Label6,             nullptr, 1320, 4440, 4335, 375,  QT_TRANSLATE_NOOP("TestCreator", "(Montgomery)"),                                              comic(12),    clear},
        {&Answer,             nullptr, 1320, 4800, 9135, 525,  nullptr,                                                     comic(14.25), Centred, QT_TRANSLATE_NOOP("TestCreator", "Answer")},
        {&Label10,            nullptr, 120,  5400, 1335, 375,  QT_TRANSLATE_NOOP("TestCreator", "Feedback"),                                                  comic(9.75),  clear},
        {&Data1,              nullptr, 120,  5760, 6495, 405,  nullptr,                                                     comic(12),    OneLine, QT_TRANSLATE_NOOP("TestCreator", "Stored numbers")},
        {&Data2,              nullptr, 120,  6240, 6495, 405,  nullptr,                                                     comic(12),    OneLine, QT_TRANSLATE_NOOP("TestCreator", "Stored stationary parts")},
        {&Data3,              nullptr, 120,  6720, 6495, 405,  nullptr,                                                     comic(12),    OneLine, QT_TRANSLATE_NOOP("TestCreator", "Stored fluid parts")},
        {&Data4,              nullptr, 120,  7200, 6495, 405,  nullptr,                                                     comic(12),    OneLine, QT_TRANSLATE_NOOP("TestCreator", "Stored answers")},
        {&NextQuestion,       nullptr, 6840, 5760, 3615, 855,  QT_TRANSLATE_NOOP("TestCreator", "Next"),                                                      comic(14.25), Plain},
        {&Done,               nullptr, 6840, 6720, 3615, 855,  QT_TRANSLATE_NOOP("TestCreator", "DONE"),                                                      comic(14.25), Plain},
    });
    // clang-format on
    Check1.setValue(1);

    // Kept in a variable because two items go into it; the letters after & must differ within one
    // menu to stay unambiguous.
    QMenu* file = form_->addMenu(tr("&File"));
    mnuCombineTestsItem.addTo(file, tr("&Combine Tests"));
    mnuExitItem.addTo(file, tr("E&xit"));
    mnuAboutItem.addTo(form_->addMenu(tr("&Help")), tr("A&bout"));

    // The order in which an author fills the window; the feedback lists come last.
    const Control* order[] = {&TestName,      &QuestionStationary,
                              &QuestionFluid, &Answer,
                              &NextQuestion,  &Done,
                              &Check1,        &Data1,
                              &Data2,         &Data3,
                              &Data4};
    // Starts at 1 because each step links an entry to the one before it: 11 controls take 10
    // links, from TestName to QuestionStationary up to Data3 to Data4. The links must be made in
    // this order, as each call places its second widget right after its first.
    for (size_t i = 1; i < std::size(order); ++i) {
        QWidget::setTabOrder(order[i - 1]->widget(), order[i]->widget());
    }
    // ResetAndHide puts the focus back here before it hides the window.
    TestName.setFocus();

    // Each handler holds a bare pointer to this object, which must therefore stay at one address
    // while its controls can call it.
    NextQuestion.Click = [this] { NextQuestion_Click(); };
    Done.Click = [this] { Done_Click(); };
    // Typing in either of these two boxes disables DONE until Next has stored the question. With 3
    // questions stored, a letter typed into Answer enables Next and disables DONE; storing
    // question 4 turns both round. The stationary box has no Change handler, so typing there
    // leaves the buttons alone.
    QuestionFluid.Change = [this] { QuestionFluid_Change(); };
    Answer.Change = [this] { Answer_Change(); };
    // Enter walks through the boxes: from the name to the stationary part, or straight to the
    // fluid part when the stationary one is already filled, then to the answer, where it stores
    // the question.
    TestName.KeyPress = [this](int k) { TestName_KeyPress(k); };
    QuestionStationary.KeyPress = [this](int k) { QuestionStationary_KeyPress(k); };
    QuestionFluid.KeyPress = [this](int k) { QuestionFluid_KeyPress(k); };
    Answer.KeyPress = [this](int k) { Answer_KeyPress(k); };
    mnuCombineTestsItem.Click = [this] { mnuCombineTestsItem_Click(); };
    mnuExitItem.Click = [this] { mnuExitItem_Click(); };
    mnuAboutItem.Click = [this] { mnuAboutItem_Click(); };
}

// The test matters because calling an empty std::function throws.
void TestCreator::mnuCombineTestsItem_Click() {
    if (openCombineTests_) openCombineTests_();
}

// Drops every stored question without writing a file and sets the count back to 0; Check1 keeps
// its value.
void TestCreator::mnuExitItem_Click() {
    ResetAndHide();
}

// The slot is shared with the main window, so both show the same About window, and this window's
// reset hides it.
void TestCreator::mnuAboutItem_Click() {
    about_.get().form().setShown(true);
}

}  // namespace velmora
