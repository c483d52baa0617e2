#include "taking/velmora.h"

#include "shell/colours.h"
#include "storage/datafolders.h"
#include "storage/datetimetext.h"
#include "storage/sampletests.h"

#include <exception>

void Velmora::resetStep(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception&) {
        services_.drives.makeFolder(QString::fromLatin1(ResultsOfNewTestsFolder));
    }
}

void Velmora::Form_Load() {
    const bool newTree = CreateDataFolders(
        services_.drives, [this](const QString& folder) { return Dir1.setPath(folder); });
    // A newcomer finds tests to take at once. Only a tree made just now gets them, so samples
    // a user deleted never come back. Like the folders, a sample that cannot be written is
    // passed over without a word.
    if (newTree) resetStep([&] { WriteSampleTests(services_.drives); });
    resetStep([&] {
        StartNext.setCaption(QString());
        TestLoaded.clear();
    });
    resetStep([&] {
        Text3.setText(QString());
        Text4.setText(QString());
    });
    resetStep([&] {
        for (StringList* list : {&Data1,
                                 &Data2,
                                 &Data3,
                                 &Data4,
                                 &SelectionPosition1,
                                 &SelectionPosition2,
                                 &SelectionPosition3,
                                 &SelectionPosition4,
                                 &AnswerChosen,
                                 &CorrectAnswer,
                                 &CorrectHolder,
                                 &junk,
                                 &random,
                                 &Temp,
                                 &TestPosition1,
                                 &TestPosition2,
                                 &TestPosition3,
                                 &TestPosition4,
                                 &TestQuestionFluid,
                                 &TestQuestionStationary}) {
            list->clear();
        }
    });
    resetStep([&] { OrderChosen.clear(); });
    resetStep([&] {
        CompleteButton.setVisible(false);
        CompleteButton.setEnabled(false);
        TestFinished = 0;
        CorrectCount = 0;
    });
    resetStep([&] {
        Forward.setVisible(false);
        Forward.setEnabled(false);
        Backward.setEnabled(false);
        Backward.setVisible(false);
    });
    resetStep([&] { services_.about.hideIfLoaded(); });
    resetStep([&] {
        Text3.setLocked(true);
        for (TextBox& box : Text2) box.setText(QString());
        for (TextBox& box : Text2) box.setLocked(true);
    });
    resetStep([&] {
        Frame1.setEnabled(false);
        Frame2.setEnabled(true);
        SelectDone.setEnabled(false);
        StartNext.setVisible(true);
    });
    resetStep([&] {
        StartNextColor = StartNext.backColor();
        OrderLabelColor = Label3.backColor();
    });
    resetStep([&] {
        AnswersCorrect.setCaption(QString());
        TotalQuestions.setCaption(QString());
    });
    resetStep([&] {
        Label6.setVisible(true);
        Label7.setVisible(true);
        Label8.setVisible(true);
    });
    resetStep([&] {
        Label13.setCaption(QString());
        Label13.setVisible(false);
        Label14.setVisible(false);
        Label15.setVisible(false);
    });
    resetStep([&] { Label20.setVisible(true); });
    resetStep([&] { Timer2.setEnabled(true); });
    resetStep([&] {
        Label5.setVisible(false);
        QuestionNumber.setVisible(false);
        Text4.setVisible(false);
        Text3.setVisible(false);
    });
    resetStep([&] {
        AnswerFontSize = 18;
        for (int i = 0; i < 4; ++i) {
            Option1[i].setEnabled(false);
            Text2[i].setFontSize(AnswerFontSize);
            Text2[i].setFontBold(true);
            Text2[i].setFontName(QStringLiteral("Comic Sans MS"));
        }
    });
    resetStep([&] {
        Text3.setFontSize(18);
        Text3.setFontBold(true);
        Text3.setFontName(QStringLiteral("Comic Sans MS"));
        Text4.setFontName(QStringLiteral("Comic Sans MS"));
        Text4.setFontBold(true);
        Text4.setFontSize(18);
    });
    resetStep([&] {
        QuestionNumber.setVisible(false);
        TotalNumber.setVisible(false);
        of.setVisible(false);
    });
    resetStep([&] {
        StartNext.setEnabled(false);
        Text3.setEnabled(false);
    });
    resetStep([&] {
        for (CommandButton* b : {&QuestionStationaryBigger, &QuestionStationarySmaller,
                                 &QuestionFluidBigger, &QuestionFluidSmaller}) {
            b->setEnabled(false);
            b->setVisible(false);
        }
        AnswerBigger.setEnabled(false);
        AnswerSmaller.setEnabled(false);
    });
    resetStep([&] { NameBoxColor = Text1[0].backColor(); });
    resetStep([&] {
        Text1[0].setEnabled(true);
        Text1[0].setLocked(false);
        Text1[0].setText(QString());
        Text1[0].setBackColor(Colours::green());
        // The empty box can be reached again from the keyboard, and typing goes into it.
        Text1[0].setTabStop(true);
        Text1[0].setFocus();
    });
    resetStep([&] {
        Label3.setBackColor(Colours::green());
        Label4.setBackColor(Colours::green());
    });
    resetStep([&] {
        Option5.setValue(false);
        Option6.setValue(false);
    });
    resetStep([&] { Timer1.setEnabled(false); });
    // Files are opened and closed within one handler, so no file handle is ever left open.
    resetStep([&] { Timer2_Timer(); });
    resetStep([&] { describeAnswers(QString()); });
}

bool Velmora::isReady() const {
    return !Text1[0].text().isEmpty() && OrderChosen == QLatin1String("DONE") &&
           TestLoaded == QLatin1String("DONE");
}

void Velmora::CheckReady() {
    if (!isReady()) return;
    Text1[0].setBackColor(Colours::windowBackground());
    Label3.setBackColor(Colours::buttonFace());
    Label4.setBackColor(Colours::buttonFace());
    StartNext.setBackColor(Colours::buttonFace());
    StartNext.setCaption(QStringLiteral("START"));
    StartNext.setEnabled(true);
    Text1[0].setTabStop(false);
}

void Velmora::Text1_Change(int) {
    Text1[0].setBackColor(NameBoxColor);
    if (Text1[0].text().isEmpty()) {
        StartNext.setCaption(QString());
        StartNext.setEnabled(false);
        if (!Text1[0].locked()) Text1[0].setTabStop(true);
    }
    CheckReady();
}

void Velmora::Option5_Click() {
    chooseOrder(Option5, Option6);
}

void Velmora::Option6_Click() {
    chooseOrder(Option6, Option5);
}

void Velmora::chooseOrder(OptionButton& chosen, OptionButton& other) {
    chosen.setValue(true);
    other.setValue(false);
    Label3.setBackColor(OrderLabelColor);
    Label4.setBackColor(OrderLabelColor);
    OrderChosen = QStringLiteral("DONE");
    CheckReady();
}

void Velmora::Timer2_Timer() {
    TimeStamp = dateTimeText(services_.clock.now(), QLocale());
    Label1.setCaption(TimeStamp);
}
