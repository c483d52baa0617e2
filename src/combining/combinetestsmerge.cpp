// SPDX-License-Identifier: GPL-3.0-or-later
// "Load" and "DONE": gathering the listed tests' questions and writing the combined test.
#include "combining/combinetests.h"

#include "shell/freememory.h"
#include "shell/picklists.h"
#include "storage/datafolders.h"
#include "storage/questionreadahead.h"
#include "storage/testrecord.h"
#include "storage/testwriter.h"
#include "storage/textcleaning.h"

#include <algorithm>
#include <array>
#include <memory>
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

    if (!gatherQuestions()) return;
    TestName.setBackColor(TestNameColor);
    TestName.setText(savedTestName(TestName.text()));
    // When the write fails, the gathered questions are dropped, so the next Load counts each
    // question once.
    if (!writeCombinedTest(TestName.text())) return;
    DoneButton.setCaption(QStringLiteral("DONE"));
    Combined = 1;
    RemoveSelected.setCaption(QStringLiteral("Another?"));
}

void CombineTests::forgetGathered() {
    for (PackedTextList* list : gatheredLists()) list->clear();
    QuestionTotal = 0;
    TotalQuestions.setCaption(QString());
}

bool CombineTests::gatherQuestions() {
    const auto gathered = gatheredLists();
    QStringList paths;
    for (qsizetype i = 0; i < FileCount; ++i) paths << TestsAdded.item(i);
    // The files are read ahead on worker threads; their questions are taken here in list order.
    QuestionReadAhead files(drives_, paths);
    std::vector<WorkRows> workRows;
    bool reserved = false;
    for (qsizetype i = 0; i < files.count(); ++i) {
        std::unique_ptr<FileQuestions> file = files.take(i);
        // Merging without a listed file would write a test that silently lacks its questions.
        if (!file->test) {
            keepWorkRows(workRows);
            forgetGathered();
            const QString why =
                file->opened ? QStringLiteral("it is no longer a test file") : file->reason;
            prompt_.warn(*form_,
                         QStringLiteral("The test %1 cannot be combined: %2.\n\nNothing was "
                                        "written. Remove it from the list and press Load again.")
                             .arg(drives_.shownPath(paths[i]), why));
            return false;
        }
        // A file's rows cover those of the files before it that were no longer.
        if (file->rows > 0) {
            while (!workRows.empty() && workRows.back().rows <= file->rows) workRows.pop_back();
            workRows.push_back({NewData1.count(), file->rows});
        }
        // Room for as many questions in each file to come as in the first: the index is not
        // moved again and again while it grows, for files of about the same size.
        if (!reserved && file->questions() > 0) {
            reserved = true;
            const qsizetype guess =
                std::min<qsizetype>(file->questions() * (files.count() - i), qsizetype(1) << 24);
            for (PackedTextList* list : gathered) list->reserve(list->count() + guess);
        }
        // The file's texts stay where its worker wrote them: the lists take its blocks over.
        for (int k = 0; k < RecordFieldCount; ++k)
            gathered[size_t(k)]->takeRows(std::move(file->fields[size_t(k)]), file->questions());
        QuestionTotal = QuestionTotal + file->questions();
        TotalQuestions.setCaption(QString::number(QuestionTotal));
    }
    keepWorkRows(workRows);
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

bool CombineTests::writeCombinedTest(const QString& cleanedName) {
    // Written from the lists where they are, renumbered from 1.
    const qsizetype count =
        std::min({QuestionTotal, NewData2.count(), NewData3.count(), NewData4.count()});
    const WriteOutcome outcome =
        WriteTestFile(drives_, cleanedName, NumberedQuestions{NewData2, NewData3, NewData4, count});
    if (!outcome.ok) {
        // No total is shown for a file that was not written, while the message is up too.
        forgetGathered();
        prompt_.warn(*form_, QStringLiteral(
                                 "The combined test %1 could not be written: %2.\n\nYour list "
                                 "of tests is kept; press Load again once the file can be written.")
                                 .arg(drives_.shownPath(newTestPath(cleanedName)), outcome.reason));
        return false;
    }
    // When the new-tests folder is the one shown, the new file is listed at once.
    if (File1.path() == QLatin1String(NewTestFolder)) {
        File1.refresh();
    }
    return true;
}

}  // namespace velmora
