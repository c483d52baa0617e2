// SPDX-License-Identifier: GPL-3.0-or-later
// "Load" and "DONE": gathering the listed tests' questions and writing the combined test.
#include "combining/combinetests.h"

#include "shell/freememory.h"
#include "shell/picklists.h"
#include "storage/datafolders.h"
#include "storage/questionloop.h"
#include "storage/testfile.h"
#include "storage/testrecord.h"
#include "storage/testwriter.h"
#include "storage/textcleaning.h"

#include <algorithm>
#include <array>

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
    for (PackedTextList* list : {&NewData1, &NewData2, &NewData3, &NewData4}) list->clear();
    QuestionTotal = 0;
    TotalQuestions.setCaption(QString());
}

bool CombineTests::gatherQuestions() {
    const std::array<PackedTextList*, RecordFieldCount> work{&Data1, &Data2, &Data3, &Data4};
    const std::array<PackedTextList*, RecordFieldCount> gathered{&NewData1, &NewData2, &NewData3,
                                                                 &NewData4};
    // Texts that an earlier Load replaced in the work lists are given back first.
    for (PackedTextList* list : work) list->repack();
    const auto store = [&work](qsizetype row, const TestRecord& record) {
        for (int k = 0; k < RecordFieldCount; ++k) work[k]->setItem(row, record.fields[k]);
    };
    for (qsizetype i = 0; i < FileCount; ++i) {
        const QString path = TestsAdded.item(i);
        // Merging without a listed file would write a test that silently lacks its questions.
        QString reason;
        auto file = openTestFile(drives_, path, &reason);
        bool test = false;
        qsizetype rows = 0;
        if (file) {
            // Rows that an earlier, longer file left in the work lists lie past this file's end
            // row and are never read again.
            file->readRecords([&](RecordReader& reader) {
                TestRecord last = reader.ReadRecord();
                test = isTestHeader(last);
                if (test) rows = runQuestionLoop(reader, last, store);
            });
        }
        if (!test) {
            forgetGathered();
            const QString why = file ? QStringLiteral("it is no longer a test file") : reason;
            Warn(QStringLiteral("The test %1 cannot be combined: %2.\n\nNothing was "
                                "written. Remove it from the list and press Load again.")
                     .arg(drives_.shownPath(path), why));
            return false;
        }
        const qsizetype questions = rows > 0 ? rows - 1 : 0;
        // The rows are shared with the work lists, not copied.
        for (int k = 0; k < RecordFieldCount; ++k) gathered[k]->appendRows(*work[k], 0, questions);
        QuestionTotal = QuestionTotal + questions;
        TotalQuestions.setCaption(QString::number(QuestionTotal));
    }
    return true;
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
        Warn(QStringLiteral("The combined test %1 could not be written: %2.\n\nYour list "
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
