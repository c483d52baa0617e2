// SPDX-License-Identifier: GPL-3.0-or-later
#include "taking/velmora.h"

#include "files/datafolders.h"
#include "platform/language.h"
#include "takingrules/choicegeneration.h"
#include "takingrules/choicerequirement.h"
#include "takingrules/randomorder.h"
#include "takingrules/testlimits.h"
#include "testfile/ownwronganswers.h"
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
        // The records are counted past the kept rows too, for the numbers of the block of own
        // wrong answers after the end record.
        qsizetype records = 0;
        const std::array<StringList*, RecordFieldCount> rows{&state_.Data1, &state_.Data2,
                                                             &state_.Data3, &state_.Data4};
        // The questions are the rows up to two below the loop's row counter.
        state_.LastQuestion = runQuestionLoop(
                                  reader, record,
                                  [&rows](qsizetype row, const TestRecord& r) {
                                      for (int i = 0; i < RecordFieldCount; ++i)
                                          rows[i]->setItem(row, r.fields[i]);
                                  },
                                  LoaderRowLimit, [&records](const TestRecord&) { ++records; },
                                  [&records](qsizetype count) { records += count; }) -
                              2;
        state_.FirstQuestion = 0;
        readOwnWrongAnswers(reader, record, records - 1);
        QuestionNumber.setCaption(shownNumber(state_.FirstQuestion + 1));
        TotalNumber.setCaption(shownNumber(state_.LastQuestion + 1));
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
    std::vector<OwnWrongAnswers> own;
    for (qsizetype i = state_.FirstQuestion; i <= state_.LastQuestion; ++i) {
        answers << state_.Data4.item(i);
        own.push_back({state_.WrongAnswer1.item(i), state_.WrongAnswer2.item(i),
                       state_.WrongAnswer3.item(i)});
    }
    if (!questionsWithoutEnoughChoices(answers, own).empty()) services_.end.endNow();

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

void Velmora::readOwnWrongAnswers(RecordReader& reader, const TestRecord& last,
                                  qsizetype questionRecords) {
    for (StringList* list : {&state_.WrongAnswer1, &state_.WrongAnswer2, &state_.WrongAnswer3})
        list->clear();
    // Only a test that ended at its end record can have the block after it.
    if (!isEndRecord(last) || state_.LastQuestion < 0) return;
    WrongAnswerContext context;
    context.questionCount = questionRecords;
    context.answerOf = [this](qsizetype i) { return state_.Data4.item(i); };
    context.knownAnswers = state_.LastQuestion + 1;
    context.keptQuestions = state_.LastQuestion + 1;
    const WrongAnswerBlock block = readWrongAnswersAfterEnd(reader, context);
    // A block with a flaw is not used: the test is taken as one without own wrong answers.
    if (!block.usable()) return;
    for (const OwnWrongEntry& e : block.entries) {
        state_.WrongAnswer1.setItem(e.question, e.wrong[0]);
        state_.WrongAnswer2.setItem(e.question, e.wrong[1]);
        state_.WrongAnswer3.setItem(e.question, e.wrong[2]);
    }
}

void Velmora::GenerateSelections_Click() {
    const OwnWrongLists own{&state_.WrongAnswer1, &state_.WrongAnswer2, &state_.WrongAnswer3};
    generateSelections(state_.Data4, state_.FirstQuestion, state_.LastQuestion, selectionLists(),
                       services_.random, &own);
}

}  // namespace velmora
