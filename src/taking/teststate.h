// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "taking/doneflag.h"
#include "testfile/stringlist.h"

#include <QColor>
#include <QString>

namespace velmora {

// The state of the test in progress, owned by the main window: the hidden lists it uses as
// arrays and its scalars. Question indexes (file order) and asking positions both run from
// FirstQuestion to LastQuestion.
struct TestState {
    // By question index: number, stationary part, fluid part and answer of each question.
    StringList Data1, Data2, Data3, Data4;
    // By question index: the question's own wrong answers from the test file, the empty text
    // where it has fewer than three (or none, in a test without them).
    StringList WrongAnswer1, WrongAnswer2, WrongAnswer3;
    // Work list while the random order is built, and the 1-based question number asked at
    // each asking position in Random mode.
    StringList Temp, random;
    // By question index: the text offered in choice slots 0 to 3.
    StringList SelectionPosition1, SelectionPosition2, SelectionPosition3, SelectionPosition4;
    // By asking position: the question as shown, the texts shown in choice slots 0 to 3, the
    // answer recorded as correct, the choice picked and "Correct" or "Wrong".
    StringList TestQuestionStationary, TestQuestionFluid;
    StringList TestPosition1, TestPosition2, TestPosition3, TestPosition4;
    StringList CorrectAnswer, AnswerChosen, CorrectHolder;

    qsizetype FirstQuestion = 0;
    qsizetype LastQuestion = 0;
    qsizetype CurrentQuestion = 0;  // the asking position asked, or shown in review
    qsizetype CorrectCount = 0;
    int ChosenPosition = 0;  // the choice slot selected
    double AnswerFontSize = 18;
    int TestFinished = 0;  // 1 once the last question has been answered
    double Percent = 0;    // the score in percent, cut to two decimals
    QString TimeStamp, ResultsPath, ResultsFolder, TestPath;
    // Set once a test is loaded, and once In Order or Random is chosen.
    DoneFlag TestLoaded, OrderChosen;
    // Back colours of StartNext, Label3 and Text1(0) as the reset found them.
    QColor StartNextColor, OrderLabelColor, NameBoxColor;
};

}  // namespace velmora
