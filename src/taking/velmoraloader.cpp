// SPDX-License-Identifier: GPL-3.0-or-later
#include "taking/velmora.h"

#include "files/datafolders.h"
#include "takingrules/choicegeneration.h"
#include "takingrules/choicerequirement.h"
#include "takingrules/randomorder.h"
#include "takingrules/testlimits.h"
#include "testfile/questionloop.h"
#include "testfile/testfile.h"

namespace velmora {

void Velmora::File1_Click() {
    if (state_.TestLoaded.isSet()) return;
    LoadTestFile& chooser = loadTestFile_.get();

    Label6.setVisible(false);
    Label7.setVisible(false);
    Label8.setVisible(false);
    Label13.setVisible(true);
    TotalQuestions.setVisible(true);
    AnswersCorrect.setVisible(true);

    const ResultsFolders folders = DeriveResultsFolder(chooser.Dir1.path());
    state_.ResultsFolder = folders.ResultsFolder;
    state_.TestPath = chooser.Dir1.path() + QLatin1Char('\\') + chooser.File1.fileName();

    // A file that cannot be opened reads as a file that is no test.
    auto file = openTestFile(services_.drives, state_.TestPath);
    auto readTest = [&](RecordReader& reader) {
        TestRecord record = reader.ReadRecord();
        if (record.fields[0] != QLatin1String("BOT")) {
            state_.LastQuestion = -1;
            return;
        }
        Label5.setCaption(record.fields[1]);
        // The questions are the rows up to two below the loop's row counter.
        state_.LastQuestion =
            runQuestionLoop(reader, record,
                            {&state_.Data1, &state_.Data2, &state_.Data3, &state_.Data4},
                            LoaderRowLimit) -
            2;
        state_.FirstQuestion = 0;
        QuestionNumber.setCaption(QString::number(state_.FirstQuestion + 1));
        TotalNumber.setCaption(QString::number(state_.LastQuestion + 1));
    };
    if (file) {
        file->readRecords(readTest);
    } else {
        RecordReader nothing{QString()};
        readTest(nothing);
    }
    file.reset();

    if (state_.LastQuestion < MinimumQuestions - 1) services_.end.endNow();
    // A test whose answers cannot give some question three different wrong choices would
    // make the choices be drawn for ever: it ends the program like a test that is too short.
    QStringList answers;
    for (qsizetype i = state_.FirstQuestion; i <= state_.LastQuestion; ++i)
        answers << state_.Data4.item(i);
    if (!questionsWithoutEnoughChoices(answers).empty()) services_.end.endNow();

    services_.random.seedFromClock();
    for (qsizetype i = state_.FirstQuestion; i <= state_.LastQuestion; ++i) {
        state_.Temp.setItem(i, QString::number(i + 1));
        state_.Data1.setItem(i, QString::number(i + 1));
    }
    for (qsizetype i = state_.FirstQuestion; i <= state_.LastQuestion; ++i)
        state_.random.setItem(i, QString());
    qsizetype randomSlot = 0;
    placeRandomOrder(state_.random, state_.Temp, state_.FirstQuestion, state_.LastQuestion,
                     services_.random, randomSlot);
    GenerateSelections_Click();
    state_.CurrentQuestion = 0;

    Frame1.setEnabled(true);
    Label5.setVisible(true);
    Text4.setVisible(true);
    Label20.setVisible(false);
    Text3.setVisible(true);
    for (CommandButton* b : {&QuestionStationaryBigger, &QuestionStationarySmaller,
                             &QuestionFluidBigger, &QuestionFluidSmaller}) {
        b->setVisible(true);
    }
    QuestionNumber.setVisible(true);
    TotalNumber.setVisible(true);
    of.setVisible(true);
    state_.TestLoaded.set();
    CheckReady();
}

void Velmora::GenerateSelections_Click() {
    generateSelections(state_.Data4, state_.FirstQuestion, state_.LastQuestion, selectionLists(),
                       services_.random);
}

}  // namespace velmora
