// SPDX-License-Identifier: GPL-3.0-or-later
#include "taking/velmora.h"

#include "platform/language.h"
#include "shell/colours.h"

namespace velmora {

void Velmora::Forward_Click() {
    state_.CurrentQuestion += 1;
    if (state_.CurrentQuestion > state_.LastQuestion) state_.CurrentQuestion = state_.LastQuestion;
    ShowReviewQuestion();
}

void Velmora::Backward_Click() {
    state_.CurrentQuestion -= 1;
    if (state_.CurrentQuestion < state_.FirstQuestion)
        state_.CurrentQuestion = state_.FirstQuestion;
    ShowReviewQuestion();
}

void Velmora::ShowReviewQuestion() {
    const qsizetype k = state_.CurrentQuestion;
    QuestionNumber.setCaption(shownNumber(k + 1));
    Text4.setText(state_.TestQuestionStationary.item(k));
    Text3.setText(state_.TestQuestionFluid.item(k));
    Text2[0].setText(state_.TestPosition1.item(k));
    Text2[1].setText(state_.TestPosition2.item(k));
    Text2[2].setText(state_.TestPosition3.item(k));
    Text2[3].setText(state_.TestPosition4.item(k));
    for (OptionButton& o : Option1) o.setValue(false);
    clearAnswerMarks(Colours::windowText());
    for (int i = 0; i < ChoiceCount; ++i) {
        if (Text2[i].text() == state_.CorrectAnswer.item(k)) markRightAnswer(Text2[i]);
    }
    for (int i = 0; i < ChoiceCount; ++i) {
        if (Text2[i].text() == state_.AnswerChosen.item(k)) Option1[i].setValue(true);
    }
    const bool right = state_.CorrectHolder.item(k) == QLatin1String("Correct");
    describeAnswers(resultText(right, state_.CorrectAnswer.item(k)));
    // Said at the focus, which stays on the button pressed: the question, the student's choice,
    // whether it was right, and the right answer.
    QString said =
        right ? tr("%1. Your choice: %2, right.").arg(questionSaid(), state_.AnswerChosen.item(k))
              : tr("%1. Your choice: %2, wrong. The right answer: %3.")
                    .arg(questionSaid(), state_.AnswerChosen.item(k), state_.CorrectAnswer.item(k));
    Forward.setAccessibleDescription(said);
    Backward.setAccessibleDescription(said);
    // The focus stays on the button pressed, and a changed description of the focused button
    // is not said by every screen reader, so the step is also said as a notice.
    announcer_.say(said);
}

void Velmora::CompleteButton_Click() {
    ClearAndExit();
}

void Velmora::mnuExitItem_Click() {
    ClearAndExit();
}

void Velmora::Form_Terminate() {
    ClearAndExit();
}

void Velmora::Form_QueryUnload() {
    ClearAndExit();
}

void Velmora::ClearAndExit() {
    // The automatic answering stops here: a press it queued before this must not show another
    // question or write the results file while the program closes.
    StartNext.cancelPress();
    SelectDone.cancelPress();
    Forward.setEnabled(false);
    Backward.setEnabled(false);
    for (TextBox& box : Text2) box.setText(QString());
    Text3.setText(QString());
    QuestionNumber.setCaption(QString());
    TotalNumber.setCaption(QString());
    Text4.setText(QString());
    for (OptionButton& o : Option1) o.setEnabled(false);
    SelectDone.setEnabled(false);
    SelectDone.setCaption(QString());
    describeAnswers(QString());
    Forward.setAccessibleDescription(QString());
    Backward.setAccessibleDescription(QString());
    Timer1.setEnabled(true);
}

void Velmora::Timer1_Timer() {
    services_.end.endNow();
}

}  // namespace velmora
