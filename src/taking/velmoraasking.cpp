#include "taking/velmora.h"

#include "shell/colours.h"
#include "shell/keys.h"
#include "taking/score.h"

#include <cmath>

bool Velmora::autoAnswering() const {
    return Text1[0].text() == QLatin1String("demo player");
}

qsizetype Velmora::questionIndex() const {
    const StringList& order = Option5.value() ? Data1 : random;
    return std::llround(order.item(CurrentQuestion).toDouble() - 1);
}

void Velmora::StartNext_Click() {
    if (!isReady()) {
        StartNext.setCaption(QString());
        StartNext.setEnabled(false);
        return;
    }
    Frame2.setEnabled(false);
    Text1[0].setLocked(true);
    Text1[0].setTabStop(false);
    for (TextBox& box : Text2) box.setForeColor(Colours::black());
    Text3.setEnabled(true);
    SelectDone.setCaption(QStringLiteral("S E L E C T"));
    SelectDone.setEnabled(false);
    StartNext.setCaption(QString());
    StartNext.setEnabled(false);
    StartNext.setBackColor(StartNextColor);
    for (CommandButton* b :
         {&QuestionStationaryBigger, &QuestionStationarySmaller, &QuestionFluidBigger,
          &QuestionFluidSmaller, &AnswerBigger, &AnswerSmaller}) {
        b->setEnabled(true);
    }
    for (OptionButton& o : Option1) o.setValue(false);
    for (OptionButton& o : Option1) o.setEnabled(true);

    QuestionNumber.setCaption(QString::number(CurrentQuestion + 1));
    TotalNumber.setCaption(QString::number(LastQuestion + 1));

    const qsizetype q = questionIndex();
    Text4.setText(Data2.item(q));
    Text3.setText(Data3.item(q));
    const auto choices = selectionLists();
    for (int i = 0; i < 4; ++i) Text2[i].setText(choices[i]->item(q));

    const qsizetype k = CurrentQuestion;
    TestQuestionStationary.setItem(k, Text4.text());
    TestQuestionFluid.setItem(k, Text3.text());
    // The last question with the same fluid part gives the answer recorded as correct.
    for (qsizetype i = FirstQuestion; i <= LastQuestion; ++i) {
        if (Data3.item(i) == TestQuestionFluid.item(k)) CorrectAnswer.setItem(k, Data4.item(i));
    }
    const auto shown = testPositionLists();
    for (int i = 0; i < 4; ++i) shown[i]->setItem(k, Text2[i].text());
    describeAnswers(QString());
    // The focus only: nothing is selected until the student picks a choice.
    Option1[0].setFocus();

    if (autoAnswering()) {
        for (int i = 0; i < 4; ++i) {
            if (Text2[i].text() == CorrectAnswer.item(k)) {
                Option1[i].setValue(true);
                break;
            }
        }
    }
}

void Velmora::Option1_Click(int) {
    if (TestFinished != 0) return;
    for (int i = 0; i < 4; ++i) {
        if (Option1[i].value()) {
            ChosenPosition = i;
            break;
        }
    }
    StartNext.setEnabled(false);
    SelectDone.setCaption(QStringLiteral("DONE"));
    SelectDone.setEnabled(true);
    if (autoAnswering()) SelectDone.pressLater();
}

void Velmora::Option1_KeyPress(int, int keyAscii) {
    if (keyAscii == EnterKey && SelectDone.enabled()) SelectDone.setFocus();
}

void Velmora::SelectDone_Click() {
    const qsizetype k = CurrentQuestion;
    for (OptionButton& o : Option1) o.setEnabled(false);
    SelectDone.setCaption(QString());
    SelectDone.setEnabled(false);
    StartNext.setEnabled(true);
    StartNext.setBackColor(Colours::green());

    const QString right =
        Option5.value() ? Data4.item(CurrentQuestion) : Data4.item(questionIndex());
    int RightSlot = 3;
    for (int i = 0; i < 3; ++i) {
        if (Text2[i].text() == right) {
            RightSlot = i;
            break;
        }
    }
    AnswerChosen.setItem(k, Text2[ChosenPosition].text());
    if (RightSlot == ChosenPosition) {
        CorrectCount += 1;
        CorrectHolder.setItem(k, QStringLiteral("Correct"));
    } else {
        CorrectHolder.setItem(k, QStringLiteral("Wrong"));
    }
    Percent = scorePercent(CorrectCount, CurrentQuestion + 1);

    Label14.setVisible(true);
    Label15.setVisible(true);
    TotalQuestions.setCaption(QString::number(CurrentQuestion + 1));
    AnswersCorrect.setCaption(QString::number(CorrectCount));
    Label13.setCaption(percentText(Percent, QLocale()) + QLatin1String(" %"));
    Text2[RightSlot].setForeColor(Colours::green());
    describeAnswers(resultText(RightSlot == ChosenPosition, Text2[RightSlot].text()));
    CurrentQuestion += 1;

    if (TestFinished == 0 && CurrentQuestion > LastQuestion) {
        runCompletion();
    } else {
        StartNext.setCaption(QStringLiteral("NEXT"));
        if (autoAnswering()) StartNext.pressLater();
    }
    if (StartNext.enabled() && StartNext.visible()) StartNext.setFocus();
}

void Velmora::describeAnswers(const QString& result) {
    for (int i = 0; i < 4; ++i) {
        QString name = QStringLiteral("Choice %1").arg(i + 1);
        const QString text = Text2[i].text();
        if (!text.isEmpty()) name += QLatin1String(": ") + text;
        if (!text.isEmpty() && Text2[i].foreColor() == Colours::green()) {
            name += QLatin1String(", the right answer");
        }
        Option1[i].setAccessibleMeaning(name);
    }
    Frame1.setAccessibleDescription(result);
    // The focus goes to NEXT after an answer, so the result is heard with it.
    StartNext.setAccessibleDescription(result);
}

QString Velmora::resultText(bool right, const QString& answer) {
    return right ? QStringLiteral("Correct") : QStringLiteral("Wrong, the answer is ") + answer;
}
