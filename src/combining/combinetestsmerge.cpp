// SPDX-License-Identifier: GPL-3.0-or-later
// "Load" and "DONE": gathering the listed tests' questions and writing the combined test.
#include "combining/combinetests.h"

#include "combining/combinesource.h"
#include "combining/questionreadahead.h"
#include "files/datafolders.h"
#include "platform/language.h"
#include "shell/freememory.h"
#include "shell/picklists.h"
#include "testfile/testrecord.h"
#include "testfile/testwriter.h"
#include "testfile/textcleaning.h"

#include <utility>
#include <vector>

namespace velmora {

void CombineTests::DoneButton_Click() {
    if (Combined > 0) {
        // "DONE": reset, back at the data folder, and close. The name box keeps its normal
        // colour until the window is loaded afresh.
        resetCombination();
        showFolderOrRoot(Dir1, QString::fromLatin1(TestRootFolder));
        form_->setEnabled(false);
        form_->setShown(false);
        // The questions of a large combination would otherwise stay with the process.
        returnFreedMemory();
        return;
    }
    if (TestName.text().isEmpty()) return;

    if (!combineInto(savedTestName(TestName.text()))) return;
    DoneButton.setCaption(tr("DONE"));
    Combined = 1;
    //: The button that starts another combination once one is written.
    RemoveSelected.setCaption(tr("Another?"));
    // The captions' change is not said while the focus stays on the button.
    announcer_.say(
        withShownDigits(tr("%n question(s) written into %1.", nullptr, int(QuestionTotal)))
            .arg(drives_.shownPath(newTestPath(TestName.text()))) +
        QLatin1Char(' ') +
        withShownDigits(tr("Combined from %n test(s).", nullptr, int(FileCount))) +
        QLatin1Char(' ') +
        tr("Press %1 to close, %2 to combine again.")
            .arg(DoneButton.caption(), RemoveSelected.caption()));
}

void CombineTests::forgetGathered() {
    for (PackedTextList* list : gatheredLists()) list->clear();
    QuestionTotal = 0;
    TotalQuestions.setCaption(QString());
}

namespace {

// A file's worker writes its lines itself when they take at most this much; the lines of a
// larger file are written from its lists a piece at a time, so that the few files read ahead
// hold little more than their questions.
constexpr qsizetype PreparedLinesBytes = 1024 * 1024;

}  // namespace

bool CombineTests::combineInto(const QString& cleanedName) {
    QStringList paths;
    for (qsizetype i = 0; i < FileCount; ++i) paths << TestsAdded.item(i);
    // The files are read, numbered and written as lines on worker threads; here their lines
    // go into the new file in list order, while their questions are stored into the gathered
    // lists on a thread of their own behind the write, so that the write waits for neither.
    QuestionReadAhead files(drives_, paths, PreparedLinesBytes);
    CombineSource source(files, gatheredLists(), QuestionTotal, testHeaderLine(cleanedName));
    const QString target = newTestPath(cleanedName);
    const WriteOutcome outcome =
        replaceFileUnlessStopped(drives_, target, [&source] { return source.next(); });
    source.finish(outcome.ok);
    QuestionTotal = source.total();
    keepWorkRows(source.workRows());
    if (const FileQuestions* refused = source.refused()) {
        // Merging without a listed file would write a test that silently lacks its questions.
        forgetGathered();
        const QString why = refused->opened ? tr("it is no longer a test file") : refused->reason;
        prompt_.warn(*form_, tr("The test %1 cannot be combined: %2.\n\nNothing was "
                                "written. Remove it from the list and press Load again.")
                                 .arg(drives_.shownPath(paths[source.refusedAt()]), why));
        return false;
    }
    // The total is shown once a file is gathered; set once, as nothing paints in between.
    if (files.count() > 0) TotalQuestions.setCaption(shownNumber(QuestionTotal));
    return showWritten(cleanedName, target, outcome);
}

bool CombineTests::showWritten(const QString& cleanedName, const QString& target,
                               const WriteOutcome& outcome) {
    TestName.setBackColor(TestNameColor);
    TestName.setText(cleanedName);
    if (!outcome.ok) {
        // When the write fails, the gathered questions are dropped, so the next Load counts
        // each question once; no total is shown for a file that was not written.
        forgetGathered();
        prompt_.warn(*form_, tr("The combined test %1 could not be written: %2.\n\nYour list "
                                "of tests is kept; press Load again once the file can be written.")
                                 .arg(drives_.shownPath(target), outcome.reason));
        return false;
    }
    // When the new-tests folder is the one shown, the new file is listed at once.
    if (File1.path() == QLatin1String(NewTestFolder)) {
        File1.refresh();
    }
    return true;
}

void CombineTests::keepWorkRows(const std::vector<WorkRows>& files) {
    // Each file's question loop filled rows 0 .. rows - 1 of the work lists, its last row
    // blank, over the rows of the files before it; rows past the longest file are the ones the
    // lists held before. The questions are in the gathered lists, whose texts are shared.
    const auto work = workLists();
    const auto gathered = gatheredLists();
    for (int k = 0; k < RecordFieldCount; ++k) {
        PackedTextList rows;
        qsizetype done = 0;
        for (auto f = files.rbegin(); f != files.rend(); ++f) {
            rows.appendRows(*gathered[size_t(k)], f->start + done, f->rows - 1 - done);
            rows.setItem(rows.count(), QString());
            done = f->rows;
        }
        rows.appendRows(*work[size_t(k)], done, work[size_t(k)]->count() - done);
        *work[size_t(k)] = std::move(rows);
    }
}

}  // namespace velmora
