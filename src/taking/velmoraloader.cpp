#include "taking/velmora.h"

#include "storage/datafolders.h"
#include "storage/questionloop.h"
#include "storage/testfile.h"
#include "taking/choicegeneration.h"
#include "taking/choicerequirement.h"
#include "taking/randomorder.h"
#include "taking/testlimits.h"

void Velmora::File1_Click() {
    if (TestLoaded == QLatin1String("DONE")) return;
    LoadTestFile& chooser = LoadTestFileWindow.get();

    Label6.setVisible(false);
    Label7.setVisible(false);
    Label8.setVisible(false);
    Label13.setVisible(true);
    TotalQuestions.setVisible(true);
    AnswersCorrect.setVisible(true);

    const ResultsFolders folders = DeriveResultsFolder(chooser.Dir1.path());
    TestFolder = folders.TestFolder;
    ResultsFolder = folders.ResultsFolder;
    CharPos = folders.CharPos;
    TestPath = chooser.Dir1.path() + QLatin1Char('\\') + chooser.File1.fileName();

    // A file that cannot be opened reads as a file that is no test.
    auto file = openTestFile(services_.drives, TestPath);
    auto keepFields = [this](const TestRecord& r) {
        ReadField1 = r.fields[0];
        ReadField2 = r.fields[1];
        ReadField3 = r.fields[2];
        ReadField4 = r.fields[3];
    };
    auto readTest = [&](RecordReader& reader) {
        TestRecord record = reader.ReadRecord();
        keepFields(record);
        if (ReadField1 != QLatin1String("BOT")) {
            LastQuestion = -1;
            return;
        }
        Label5.setCaption(ReadField2);
        LoadRow = runQuestionLoop(reader, record, {&Data1, &Data2, &Data3, &Data4}, LoaderRowLimit);
        keepFields(record);
        LoadRow -= 1;
        LastQuestion = LoadRow - 1;
        FirstQuestion = 0;
        QuestionNumber.setCaption(QString::number(FirstQuestion + 1));
        TotalNumber.setCaption(QString::number(LastQuestion + 1));
    };
    if (file) {
        file->readRecords(readTest);
    } else {
        RecordReader nothing{QString()};
        readTest(nothing);
    }
    file.reset();

    if (LastQuestion < MinimumQuestions - 1) services_.end.endNow();
    // A test whose answers cannot give some question three different wrong choices would
    // make the choices be drawn for ever: it ends the program like a test that is too short.
    QStringList answers;
    for (qsizetype i = FirstQuestion; i <= LastQuestion; ++i) answers << Data4.item(i);
    if (!questionsWithoutEnoughChoices(answers).empty()) services_.end.endNow();

    services_.random.seedFromClock();
    for (qsizetype i = FirstQuestion; i <= LastQuestion; ++i) {
        Temp.setItem(i, QString::number(i + 1));
        Data1.setItem(i, QString::number(i + 1));
    }
    for (qsizetype i = FirstQuestion; i <= LastQuestion; ++i) random.setItem(i, QString());
    placeRandomOrder(random, Temp, FirstQuestion, LastQuestion, services_.random, RandomSlot);
    GenerateSelections_Click();
    CurrentQuestion = 0;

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
    TestLoaded = QStringLiteral("DONE");
    CheckReady();
}

void Velmora::GenerateSelections_Click() {
    generateSelections(Data4, FirstQuestion, LastQuestion, selectionLists(), services_.random);
}
