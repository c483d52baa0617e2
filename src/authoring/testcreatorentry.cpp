// SPDX-License-Identifier: GPL-3.0-or-later
// Typing questions: the reset, Next, and the handlers of the four boxes.
#include "authoring/testcreator.h"

#include "platform/language.h"
#include "shell/keys.h"

namespace velmora {

namespace {

// Stores the text as item i and selects it, so the list's one visible line shows it.
void store(ListBox& list, qsizetype i, const QString& text) {
    list.setItem(i, text);
    list.setText(text);
}

}  // namespace

void TestCreator::Form_Load() {
    for (TextBox* box : {&TestName, &QuestionStationary, &QuestionFluid, &Answer}) {
        box->setEnabled(true);
    }
    // Emptying the fluid and answer boxes runs their Change handlers; the buttons are set
    // after them.
    emptyEntries();
    about_.hideIfLoaded();
    Done.setEnabled(false);
    NextQuestion.setEnabled(false);
    QuestionCount = 0;
    QuestionNumber.setCaption(shownNumber(QuestionCount + 1));
}

void TestCreator::emptyEntries() {
    for (TextBox* box : {&TestName, &QuestionStationary, &QuestionFluid, &Answer}) {
        box->setText(QString());
    }
    for (ListBox* list : {&Data1, &Data2, &Data3, &Data4}) list->clear();
    QuestionNumber.setCaption(QString());
}

void TestCreator::ResetAndHide() {
    Form_Load();
    TestName.setFocus();
    form_->setShown(false);
}

void TestCreator::NextQuestion_Click() {
    if (QuestionStationary.text().isEmpty() || QuestionFluid.text().isEmpty() ||
        Answer.text().isEmpty()) {
        return;
    }
    // The file's number in its own digits, whatever the window shows.
    store(Data1, QuestionCount, QString::number(QuestionCount + 1));
    store(Data2, QuestionCount, QuestionStationary.text());
    store(Data3, QuestionCount, QuestionFluid.text());
    store(Data4, QuestionCount, Answer.text());
    const QString stored = tr("Question %1 stored: %2 %3, answer %4.")
                               .arg(QuestionNumber.caption(), QuestionStationary.text(),
                                    QuestionFluid.text(), Answer.text());
    QuestionCount = QuestionCount + 1;
    QuestionNumber.setCaption(shownNumber(QuestionCount + 1));

    QuestionFluid.setText(QString());
    Answer.setText(QString());
    const bool reuse = Check1.value() == 1;
    if (!reuse) QuestionStationary.setText(QString());
    if (reuse) {
        QuestionFluid.setFocus();
    } else {
        QuestionStationary.setFocus();
    }
    // Set last, over what the Change handlers of the emptied boxes did.
    Done.setEnabled(true);
    NextQuestion.setEnabled(false);
    announcer_.say(stored + QLatin1Char(' ') +
                   tr("Question %1: %2.")
                       .arg(QuestionNumber.caption(),
                            reuse ? tr("type its fluid part") : tr("type its stationary part")));
}

void TestCreator::QuestionFluid_Change() {
    Done.setEnabled(false);
}

void TestCreator::Answer_Change() {
    NextQuestion.setEnabled(true);
    Done.setEnabled(false);
}

void TestCreator::TestName_KeyPress(int keyAscii) {
    if (keyAscii != EnterKey) return;
    if (QuestionStationary.text().isEmpty()) {
        QuestionStationary.setFocus();
    } else {
        QuestionFluid.setFocus();
    }
}

void TestCreator::QuestionStationary_KeyPress(int keyAscii) {
    if (keyAscii == EnterKey) QuestionFluid.setFocus();
}

void TestCreator::QuestionFluid_KeyPress(int keyAscii) {
    if (keyAscii == EnterKey) Answer.setFocus();
}

void TestCreator::Answer_KeyPress(int keyAscii) {
    // Enter stores the question whether or not the Next button is enabled.
    if (keyAscii == EnterKey) NextQuestion_Click();
}

}  // namespace velmora
