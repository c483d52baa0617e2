// SPDX-License-Identifier: GPL-3.0-or-later
#include "taking/velmora.h"

#include "shell/colours.h"
#include "shell/displaysize.h"
#include "shell/event.h"

#include <QAction>
#include <QCoreApplication>

namespace velmora {

// The base class is built before the members, so it takes services.drives before services is moved
// from. The chooser gets only a factory here, and its loader leads back to this window's
// File1_Click.
Velmora::Velmora(VelmoraServices services)
    : VelmoraControls(services.drives), services_(std::move(services)), loadTestFile_([this] {
          return std::make_unique<LoadTestFile>(services_.drives, [this] { File1_Click(); });
      }) {
    Text1[0].Change = [this] { Text1_Change(0); };
    Option5.Click = [this] { Option5_Click(); };
    Option6.Click = [this] { Option6_Click(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
    Timer2.Tick = [this] { Timer2_Timer(); };
    File1.Click = [this] { File1_Click(); };
    GenerateSelections.Click = [this] { GenerateSelections_Click(); };
    StartNext.Click = [this] { StartNext_Click(); };
    SelectDone.Click = [this] { SelectDone_Click(); };
    for (int i = 0; i < ChoiceCount; ++i) {
        // The index is captured by value, because the handlers run long after the loop variable is
        // gone.
        Option1[i].Click = [this, i] { Option1_Click(i); };
        Option1[i].KeyPress = [this, i](int key) { Option1_KeyPress(i, key); };
    }
    Forward.Click = [this] { Forward_Click(); };
    Backward.Click = [this] { Backward_Click(); };
    CompleteButton.Click = [this] { CompleteButton_Click(); };

    mnuOpenTestItem.Click = [this] { mnuOpenTestItem_Click(); };
    mnuMakeTestItem.Click = [this] { mnuMakeTestItem_Click(); };
    mnuCombineTestsItem.Click = [this] { mnuCombineTestsItem_Click(); };
    mnuExitItem.Click = [this] { mnuExitItem_Click(); };
    mnuMinimize.Click = [this] { mnuMinimize_Click(); };
    mnuDarkGreen.Click = [this] { mnuDarkGreen_Click(); };
    mnuAboutItem.Click = [this] { mnuAboutItem_Click(); };

    QuestionStationaryBigger.Click = [this] { growFont(Text4); };
    QuestionStationarySmaller.Click = [this] { shrinkFont(Text4); };
    QuestionFluidBigger.Click = [this] { growFont(Text3); };
    QuestionFluidSmaller.Click = [this] { shrinkFont(Text3); };
    AnswerBigger.Click = [this] {
        for (TextBox& box : Text2) growFont(box);
    };
    AnswerSmaller.Click = [this] {
        for (TextBox& box : Text2) shrinkFont(box);
    };

    // The main window has no close button, but the window system may still ask it to close
    // (a logout does): that ends the program the same way as File > Exit.
    form().CloseRequest = [this] {
        runEvent([this] { Form_QueryUnload(); });
        return false;
    };
    // The form is the connection's context, so the handler is disconnected when the form is
    // destroyed.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &form(),
                     [this] { runEvent([this] { Form_Terminate(); }); });
}

Velmora::~Velmora() = default;

// Element i belongs to choice slot i. The pointers lead into state_ and stay valid only as long as
// this window.
std::array<StringList*, ChoiceCount> Velmora::selectionLists() {
    return {&state_.SelectionPosition1, &state_.SelectionPosition2, &state_.SelectionPosition3,
            &state_.SelectionPosition4};
}

void Velmora::mnuOpenTestItem_Click() {
    // A test already loaded is reset before the next one is picked.
    if (state_.TestLoaded.isSet()) Form_Load();
    // Asked before get(), which may build the chooser; a newly built one needs no refresh.
    const bool wasLoaded = loadTestFile_.isLoaded();
    LoadTestFile& chooser = loadTestFile_.get();
    // Tests saved since the chooser was last shown appear in its list.
    if (wasLoaded) chooser.File1.refresh();
    chooser.form().setShown(true);
    chooser.form().setEnabled(true);
}

void Velmora::mnuMakeTestItem_Click() {
    // An unset callback makes the menu item do nothing.
    if (services_.openTestCreator) services_.openTestCreator();
}

void Velmora::mnuCombineTestsItem_Click() {
    if (services_.openCombineTests) services_.openCombineTests();
}

void Velmora::mnuMinimize_Click() {
    form().minimize();
}

// Relies on the menu item's check mark having already changed: when it is now checked, the boxes
// still in plain green are the ones to re-mark.
void Velmora::mnuDarkGreen_Click() {
    // The right answer shown now takes the new mark at once.
    const QColor before =
        Colours::darkGreen() == rightAnswerColour() ? Colours::green() : Colours::darkGreen();
    for (TextBox& box : Text2) {
        // Boxes in any other colour are not the right answer and stay as they are.
        if (box.foreColor() == before) markRightAnswer(box);
    }
}

QColor Velmora::rightAnswerColour() const {
    return mnuDarkGreen.action() && mnuDarkGreen.action()->isChecked() ? Colours::darkGreen()
                                                                       : Colours::green();
}

// choiceMarks recognises the right answer by comparing the box's colour with rightAnswerColour(),
// so colour and menu state must change together or the spoken description loses it.
void Velmora::markRightAnswer(TextBox& box) {
    box.setForeColor(rightAnswerColour());
    box.setFontUnderline(rightAnswerColour() == Colours::darkGreen());
}

// The underline is cleared with the colour, or a dark green mark would leave it on the next
// question's choices.
void Velmora::clearAnswerMarks(const QColor& text) {
    for (TextBox& box : Text2) {
        box.setForeColor(text);
        box.setFontUnderline(false);
    }
}

void Velmora::mnuAboutItem_Click() {
    services_.about.get().form().setShown(true);
}

}  // namespace velmora
