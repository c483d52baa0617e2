// SPDX-License-Identifier: GPL-3.0-or-later
#include "taking/velmora.h"

#include "files/atomicwrite.h"
#include "takingrules/datetimetext.h"
#include "takingrules/resultsfile.h"
#include "takingrules/score.h"
#include "testfile/textencoding.h"

namespace velmora {

void Velmora::runCompletion() {
    state_.CurrentQuestion = state_.LastQuestion;
    state_.TestFinished = 1;
    StartNext.setEnabled(false);
    StartNext.setVisible(false);
    for (CommandButton* b : {&Forward, &Backward, &CompleteButton}) {
        b->setVisible(true);
        b->setEnabled(true);
    }
    // Before the results are written: a prompt about them gives the focus back to the window
    // where it was left.
    moveOnFromAnswer();
    state_.TimeStamp = CleanTimeStamp(dateTimeText(services_.clock.now(), QLocale()));
    Text1[0].setText(CleanStudentName(Text1[0].text()));
    const QString percent = percentText(state_.Percent, QLocale());
    state_.ResultsPath = resultsFileName(state_.ResultsFolder, Label5.caption(), Text1[0].text(),
                                         percent, state_.TimeStamp);
    writeResultsFile(percent);
}

void Velmora::writeResultsFile(const QString& percent) {
    const QByteArray bytes = encodeFileText(
        resultsBlock(percent, Text1[0].text(), state_.TimeStamp, Label5.caption(),
                     state_.FirstQuestion, state_.LastQuestion,
                     {state_.CorrectHolder, state_.TestQuestionStationary, state_.TestQuestionFluid,
                      state_.CorrectAnswer, state_.AnswerChosen, state_.TestPosition1,
                      state_.TestPosition2, state_.TestPosition3, state_.TestPosition4}));
    DriveMap& drives = services_.drives;
    auto appendHere = [&] {
        // A test taken from outside the data tree may have no results folder yet.
        if (!drives.folderExists(state_.ResultsFolder)) drives.makeFolder(state_.ResultsFolder);
        return appendToFile(drives, state_.ResultsPath, bytes);
    };
    WriteOutcome outcome = appendHere();
    QString failedAt = drives.shownPath(state_.ResultsPath);
    // The attempt is kept until it is written or the student drops it; the review goes on
    // whatever the choice.
    while (!outcome.ok) {
        const QString message =
            tr("The results could not be saved to\n%1\n\nReason: %2.\n\n"
               "Retry writes them again (for instance once the disk has room), Save As... "
               "writes them to a file you choose, Discard drops them.")
                .arg(failedAt, outcome.reason);
        switch (services_.prompt.choose(form(), message)) {
            case ResultsChoice::Retry:
                outcome = appendHere();
                failedAt = drives.shownPath(state_.ResultsPath);
                break;
            case ResultsChoice::SaveAs: {
                const QString name =
                    state_.ResultsPath.mid(state_.ResultsPath.lastIndexOf(QLatin1Char('\\')) + 1);
                const QString home = drives.nativePath(QStringLiteral("c:\\")).value_or(QString());
                const QString file =
                    services_.prompt.saveAsFileName(form(), home + QLatin1Char('/') + name);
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

}  // namespace velmora
