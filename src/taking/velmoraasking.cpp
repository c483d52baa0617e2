// SPDX-License-Identifier: GPL-3.0-or-later
#include "taking/velmora.h"

#include "platform/language.h"
#include "shell/colours.h"
#include "shell/heldshows.h"
#include "shell/keys.h"
#include "takingrules/score.h"

#include <cmath>

namespace velmora {

bool Velmora::autoAnswering() const {
    return Text1[0].text() == QLatin1String("demo player");
}

qsizetype Velmora::questionIndex() const {
    const StringList& order = Option5.value() ? state_.Data1 : state_.random;
    return std::llround(order.item(state_.CurrentQuestion).toDouble() - 1);
}

void Velmora::StartNext_Click() {
    if (!isReady()) {
        StartNext.setCaption(QString());
        StartNext.setEnabled(false);
        return;
    }
    // The boxes and buttons take their new texts once the focus is on the first choice, so
    // that a screen reader hears of the focus, and says the question, before the rest.
    const HeldShows shownAfterFocus;
    Text1[0].setLocked(true);
    Text1[0].setTabStop(false);
    clearAnswerMarks(Colours::black());
    Text3.setEnabled(true);
    //: The tall, narrow answer button: its letters are spaced so that each word wraps onto a
    //: line of its own and the caption reads down the button.
    SelectDone.setCaption(tr("S E L E C T"));
    SelectDone.setEnabled(false);
    StartNext.setCaption(QString());
    StartNext.setBackColor(state_.StartNextColor);
    for (CommandButton* b :
         {&QuestionStationaryBigger, &QuestionStationarySmaller, &QuestionFluidBigger,
          &QuestionFluidSmaller, &AnswerBigger, &AnswerSmaller}) {
        b->setEnabled(true);
    }
    for (OptionButton& o : Option1) o.setValue(false);
    // The first choice now, for the focus; the others once the focus is there.
    Option1[0].setEnabled(true);

    QuestionNumber.setCaption(shownNumber(state_.CurrentQuestion + 1));
    TotalNumber.setCaption(shownNumber(state_.LastQuestion + 1));

    const qsizetype q = questionIndex();
    Text4.setText(state_.Data2.item(q));
    Text3.setText(state_.Data3.item(q));
    Text2[0].setText(state_.SelectionPosition1.item(q));
    Text2[1].setText(state_.SelectionPosition2.item(q));
    Text2[2].setText(state_.SelectionPosition3.item(q));
    Text2[3].setText(state_.SelectionPosition4.item(q));

    const qsizetype k = state_.CurrentQuestion;
    state_.TestQuestionStationary.setItem(k, Text4.text());
    state_.TestQuestionFluid.setItem(k, Text3.text());
    // The last question with the same fluid part gives the answer recorded as correct.
    for (qsizetype i = state_.FirstQuestion; i <= state_.LastQuestion; ++i) {
        if (state_.Data3.item(i) == state_.TestQuestionFluid.item(k))
            state_.CorrectAnswer.setItem(k, state_.Data4.item(i));
    }
    state_.TestPosition1.setItem(k, Text2[0].text());
    state_.TestPosition2.setItem(k, Text2[1].text());
    state_.TestPosition3.setItem(k, Text2[2].text());
    state_.TestPosition4.setItem(k, Text2[3].text());
    // What the focus says first: the first choice in its panel, named by the question.
    Option1[0].setAccessibleMeaning(choiceSaid(0));
    Frame1.setAccessibleMeaning(panelSaid());
    // The focus only: nothing is selected until the student picks a choice.
    Option1[0].setFocus();
    for (OptionButton& o : Option1) o.setEnabled(true);
    describeAnswers(QString());
    // Disabled once the focus has left them: Qt moves the focus of a control being disabled
    // to the next one in the tab order, a stop a screen reader would say.
    Frame2.setEnabled(false);
    StartNext.setEnabled(false);

    if (autoAnswering()) {
        for (int i = 0; i < ChoiceCount; ++i) {
            if (Text2[i].text() == state_.CorrectAnswer.item(k)) {
                Option1[i].setValue(true);
                break;
            }
        }
    }
}

void Velmora::Option1_Click(int) {
    if (state_.TestFinished != 0) return;
    for (int i = 0; i < ChoiceCount; ++i) {
        if (Option1[i].value()) {
            state_.ChosenPosition = i;
            break;
        }
    }
    StartNext.setEnabled(false);
    //: The answer button once a choice is picked: pressing it gives the answer.
    SelectDone.setCaption(tr("DONE"));
    SelectDone.setEnabled(true);
    if (autoAnswering()) SelectDone.pressLater();
}

void Velmora::Option1_KeyPress(int, int keyAscii) {
    if (keyAscii == EnterKey && SelectDone.enabled()) SelectDone.setFocus();
}

void Velmora::SelectDone_Click() {
    const qsizetype k = state_.CurrentQuestion;
    StartNext.setEnabled(true);
    StartNext.setBackColor(Colours::green());

    const QString right = Option5.value() ? state_.Data4.item(state_.CurrentQuestion)
                                          : state_.Data4.item(questionIndex());
    // The last slot when none of the others holds it.
    int RightSlot = ChoiceCount - 1;
    for (int i = 0; i < ChoiceCount - 1; ++i) {
        if (Text2[i].text() == right) {
            RightSlot = i;
            break;
        }
    }
    state_.AnswerChosen.setItem(k, Text2[state_.ChosenPosition].text());
    if (RightSlot == state_.ChosenPosition) {
        state_.CorrectCount += 1;
        state_.CorrectHolder.setItem(k, QStringLiteral("Correct"));
    } else {
        state_.CorrectHolder.setItem(k, QStringLiteral("Wrong"));
    }
    state_.Percent = scorePercent(state_.CorrectCount, state_.CurrentQuestion + 1);

    Label14.setVisible(true);
    Label15.setVisible(true);
    TotalQuestions.setCaption(shownNumber(state_.CurrentQuestion + 1));
    AnswersCorrect.setCaption(shownNumber(state_.CorrectCount));
    //: The score shown beside the question: the percent and its sign.
    Label13.setCaption(tr("%1 %").arg(percentText(state_.Percent, shownLocale())));
    markRightAnswer(Text2[RightSlot]);
    describeAnswers(resultText(RightSlot == state_.ChosenPosition, Text2[RightSlot].text()));
    state_.CurrentQuestion += 1;

    if (state_.TestFinished == 0 && state_.CurrentQuestion > state_.LastQuestion) {
        runCompletion();
    } else {
        //: The tall, narrow button that shows the next question.
        StartNext.setCaption(tr("NEXT"));
        if (autoAnswering()) StartNext.pressLater();
        moveOnFromAnswer();
    }
}

void Velmora::moveOnFromAnswer() {
    if (StartNext.enabled() && StartNext.visible()) {
        StartNext.setFocus();
    } else if (state_.TestFinished != 0 && Backward.enabled()) {
        // The test is over: the focus goes where the review starts, so that the last result
        // and the score are heard instead of landing, unsaid, in a choice's box.
        const QString complete =
            tr("Test complete: %1 of %2 right, %3 %")
                .arg(shownNumber(state_.CorrectCount), shownNumber(state_.LastQuestion + 1),
                     percentText(state_.Percent, shownLocale()));
        const QString said = Frame1.accessibleDescription() + QLatin1String(". ") + complete;
        Forward.setAccessibleDescription(said);
        Backward.setAccessibleDescription(said);
        Backward.setFocus();
    }
    // Disabled once the focus has left them: Qt moves the focus of a control being disabled
    // to the next one in the tab order, a stop a screen reader would say.
    for (OptionButton& o : Option1) o.setEnabled(false);
    SelectDone.setCaption(QString());
    SelectDone.setEnabled(false);
}

void Velmora::describeAnswers(const QString& result) {
    for (int i = 0; i < ChoiceCount; ++i) describeChoice(i);
    describePanel(result);
    // The focus goes to NEXT after an answer, so the result is heard with it.
    StartNext.setAccessibleDescription(result);
}

void Velmora::describeChoice(int i) {
    Option1[i].setAccessibleMeaning(choiceSaid(i));
    Text2[i].setAccessibleMeaning(tr("Choice %1 text").arg(i + 1) + choiceMarks(i));
}

QString Velmora::choiceSaid(int i) const {
    const QString text = Text2[i].text();
    const QString choice = tr("Choice %1").arg(i + 1);
    return (text.isEmpty() ? choice : tr("%1: %2").arg(choice, text)) + choiceMarks(i);
}

QString Velmora::choiceMarks(int i) const {
    // What the selection and the green show once an answer is given; before that no choice
    // is selected and none is green.
    const QString text = Text2[i].text();
    QString marks;
    if (!text.isEmpty() && Option1[i].value()) marks += tr(", your choice");
    if (!text.isEmpty() && Text2[i].foreColor() == rightAnswerColour()) {
        marks += tr(", the right answer");
    }
    return marks;
}

void Velmora::describePanel(const QString& result) {
    Frame1.setAccessibleMeaning(panelSaid());
    Frame1.setAccessibleDescription(result);
}

QString Velmora::panelSaid() const {
    // The panel around the choices says the question: a screen reader says it as the focus
    // enters the panel, once for every question.
    return QuestionNumber.caption().isEmpty() ? tr("Answers") : questionSaid();
}

QString Velmora::questionSaid() const {
    QString asked = Text4.text();
    if (!asked.isEmpty() && !Text3.text().isEmpty()) asked += QLatin1Char(' ');
    asked += Text3.text();
    return tr("Question %1 of %2: %3").arg(QuestionNumber.caption(), TotalNumber.caption(), asked);
}

QString Velmora::resultText(bool right, const QString& answer) {
    //: What a screen reader says after a right answer.
    return right ? tr("Correct", "result")
                 //: What a screen reader says after a wrong answer, with the right one.
                 : tr("Wrong, the answer is %1").arg(answer);
}

}  // namespace velmora
