#include "taking/velmora.h"

#include "storage/atomicwrite.h"
#include "storage/datetimetext.h"
#include "storage/textencoding.h"
#include "taking/resultsfile.h"
#include "taking/score.h"

#include <QDir>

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
    const QByteArray bytes = encodeFileText(resultsBlock(
        percent, Text1[0].text(), TimeStamp, Label5.caption(), FirstQuestion, LastQuestion,
        {CorrectHolder, TestQuestionStationary, TestQuestionFluid, CorrectAnswer, AnswerChosen,
         TestPosition1, TestPosition2, TestPosition3, TestPosition4}));
    DriveMap& drives = services_.drives;
    auto appendHere = [&] {
        // A test taken from outside the data tree may have no results folder yet.
        if (!drives.folderExists(ResultsFolder)) drives.makeFolder(ResultsFolder);
        return appendToFile(drives, ResultsPath, bytes);
    };
    WriteOutcome outcome = appendHere();
    QString failedAt = drives.shownPath(ResultsPath);
    // The attempt is kept until it is written or the student drops it; the review goes on
    // whatever the choice.
    while (!outcome.ok) {
        const QString message =
            QStringLiteral(
                "The results could not be saved to\n%1\n\nReason: %2.\n\n"
                "Retry writes them again (for instance once the disk has room), Save As... "
                "writes them to a file you choose, Discard drops them.")
                .arg(failedAt, outcome.reason);
        switch (services_.resultsPrompt->choose(message)) {
            case ResultsChoice::Retry:
                outcome = appendHere();
                failedAt = drives.shownPath(ResultsPath);
                break;
            case ResultsChoice::SaveAs: {
                const QString name =
                    ResultsPath.mid(ResultsPath.lastIndexOf(QLatin1Char('\\')) + 1);
                const QString file = services_.resultsPrompt->saveAsFileName(
                    QDir::homePath() + QLatin1Char('/') + name);
                if (file.isEmpty()) break;  // cancelled: asked again, as before
                // The dialog has already asked whether an existing file may be replaced.
                outcome = replaceNativeFile(file, bytes);
                failedAt = file;
                break;
            }
            case ResultsChoice::Discard:
                return;
        }
    }
}
