#include "taking/velmora.h"

#include "storage/atomicwrite.h"
#include "storage/textencoding.h"
#include "taking/resultsfile.h"
#include "taking/score.h"

void Velmora::runCompletion() {
    SelectDone.setEnabled(false);
    CurrentQuestion = LastQuestion;
    TestFinished = 1;
    StartNext.setEnabled(false);
    StartNext.setVisible(false);
    for (CommandButton* b : {&Forward, &Backward, &CompleteButton}) {
        b->setVisible(true);
        b->setEnabled(true);
    }
    TimeStamp = CleanTimeStamp(dateTimeText(services_.clock.now(), QLocale()));
    Text1[0].setText(CleanStudentName(Text1[0].text()));
    const QString percent = percentText(Percent, QLocale());
    ResultsPath =
        resultsFileName(ResultsFolder, Label5.caption(), Text1[0].text(), percent, TimeStamp);
    writeResultsFile(percent);
}

void Velmora::writeResultsFile(const QString& percent) {
    const QString block = resultsBlock(
        percent, Text1[0].text(), TimeStamp, Label5.caption(), FirstQuestion, LastQuestion,
        {CorrectHolder, TestQuestionStationary, TestQuestionFluid, CorrectAnswer, AnswerChosen,
         TestPosition1, TestPosition2, TestPosition3, TestPosition4});
    // A test taken from outside the data tree may have no results folder yet.
    if (!services_.drives.folderExists(ResultsFolder)) services_.drives.makeFolder(ResultsFolder);
    const WriteOutcome outcome = appendToFile(services_.drives, ResultsPath, encodeFileText(block));
    if (!outcome.ok) {
        services_.showMessage(
            QStringLiteral("The results could not be saved to\n%1\n\n%2")
                .arg(services_.drives.nativePath(ResultsPath).value_or(ResultsPath),
                     outcome.reason));
    }
}
