// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/stringlist.h"
#include "taking/choicecount.h"
#include "taking/doneflag.h"

#include <QColor>
#include <QString>

#include <array>

namespace velmora {

// The state of the test in progress, owned by the main window: the hidden lists it uses as
// arrays and its scalars. Question indexes (file order) and asking positions both run from
// FirstQuestion to LastQuestion.
struct TestState {
    TestState() = default;
    // The numbered names below refer into this object's own arrays, so a copy would refer
    // into the original's.
    TestState(const TestState&) = delete;
    TestState& operator=(const TestState&) = delete;

    // By question index: number, stationary part, fluid part and answer of each question.
    StringList Data1, Data2, Data3, Data4;
    // Work list while the random order is built, and the 1-based question number asked at
    // each asking position in Random mode.
    StringList Temp, random;
    // By question index: the text offered in choice slots 0 to 3.
    std::array<StringList, ChoiceCount> SelectionPositions;
    StringList& SelectionPosition1 = SelectionPositions[0];
    StringList& SelectionPosition2 = SelectionPositions[1];
    StringList& SelectionPosition3 = SelectionPositions[2];
    StringList& SelectionPosition4 = SelectionPositions[3];
    // By asking position: the question as shown, the texts shown in choice slots 0 to 3, the
    // answer recorded as correct, the choice picked and "Correct" or "Wrong".
    StringList TestQuestionStationary, TestQuestionFluid;
    std::array<StringList, ChoiceCount> TestPositions;
    StringList& TestPosition1 = TestPositions[0];
    StringList& TestPosition2 = TestPositions[1];
    StringList& TestPosition3 = TestPositions[2];
    StringList& TestPosition4 = TestPositions[3];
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
