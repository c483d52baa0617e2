// SPDX-License-Identifier: GPL-3.0-or-later
// "Load" and "DONE": gathering the listed tests' questions and writing the combined test.
#include "combining/combinetests.h"

#include "combining/numberedlines.h"
#include "combining/questionreadahead.h"
#include "files/datafolders.h"
#include "shell/freememory.h"
#include "shell/picklists.h"
#include "testfile/testrecord.h"
#include "testfile/testwriter.h"
#include "testfile/textcleaning.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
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
    DoneButton.setCaption(QStringLiteral("DONE"));
    Combined = 1;
    RemoveSelected.setCaption(QStringLiteral("Another?"));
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
    const auto gathered = gatheredLists();
    QStringList paths;
    for (qsizetype i = 0; i < FileCount; ++i) paths << TestsAdded.item(i);
    // The files are read, numbered and written as lines on worker threads; here their lines
    // go into the new file in list order, while their questions are stored into the gathered
    // lists on a thread of their own behind the write, so that the write waits for neither.
    QuestionReadAhead files(drives_, paths, PreparedLinesBytes);
    std::vector<WorkRows> workRows;
    qsizetype next = 0;     // the file taken next
    qsizetype failed = -1;  // the file that is no test, once one is met
    // The gathered lists' rows once every file handed on is stored (QuestionTotal counts the
    // same questions), and the rows their index has room for.
    qsizetype rows = NewData1.count();
    const qsizetype firstRow = rows;
    qsizetype roomRows = rows;
    std::unique_ptr<FileQuestions> file;

    // Takes the next file, or false when it is no test.
    auto take = [&]() -> bool {
        file = files.take(next);
        if (!file->test) {
            failed = next;
            return false;
        }
        ++next;
        // A file's rows cover those of the files before it that were no longer.
        if (file->rows > 0) {
            while (!workRows.empty() && workRows.back().rows <= file->rows) workRows.pop_back();
            workRows.push_back({rows, file->rows});
        }
        return true;
    };
    // Hands the file on to have its questions stored; its texts stay where its worker wrote
    // them, as the lists take its blocks over.
    auto store = [&](std::unique_ptr<FileQuestions> stored) {
        const qsizetype need = rows + stored->questions();
        if (need > roomRows) {
            // Room at first for as many questions in each file to come as in this one, so that
            // the index is not moved again and again for files of about the same size; then
            // half as much again each time. The index grows here, the storing thread waiting
            // in between, so that its memory is given back with the window's own.
            const qsizetype more =
                roomRows == firstRow
                    ? std::min<qsizetype>(stored->questions() * (files.count() - next + 1),
                                          qsizetype(1) << 24)
                    : roomRows / 2;
            roomRows = std::max(need, roomRows + more);
            files.finishHandedOn();
            for (PackedTextList* list : gathered) list->reserve(roomRows);
        }
        rows = need;
        QuestionTotal = QuestionTotal + stored->questions();
        files.handOn(std::move(stored), [gathered](FileQuestions& f) {
            for (int k = 0; k < RecordFieldCount; ++k)
                gathered[size_t(k)]->takeRows(std::move(f.fields[size_t(k)]), f.questions());
        });
    };
    std::unique_ptr<FileQuestions> given;  // the file whose lines were the last piece

    const QByteArray header = testHeaderLine(cleanedName);
    bool headerGiven = false, ended = false;
    ChunkSource pieces;  // the pieces of a large file, written here
    auto chunks = [&]() -> std::optional<QByteArrayView> {
        if (!headerGiven) {
            headerGiven = true;
            return QByteArrayView(header);
        }
        // Its lines are written: the file is stored.
        if (given) store(std::move(given));
        while (!ended) {
            if (pieces) {
                if (const QByteArrayView piece = pieces(); !piece.isEmpty()) return piece;
                pieces = nullptr;
                store(std::move(file));
            }
            if (next == files.count()) {
                ended = true;
                return testTrailerLine();
            }
            if (!take()) return std::nullopt;
            Q_ASSERT(file->firstNumber == QuestionTotal + 1);
            if (file->questions() > 0 && file->lines.isEmpty()) {
                const auto& f = file->fields;
                pieces = numberedLineChunks(
                    NumberedQuestions{f[1], f[2], f[3], file->questions(), QuestionTotal + 1});
                continue;
            }
            if (!file->lines.isEmpty()) {
                // Stored once its lines are written, as they are the piece given here.
                given = std::move(file);
                return QByteArrayView(given->lines);
            }
            store(std::move(file));
        }
        return QByteArrayView();
    };
    const QString target = newTestPath(cleanedName);
    const WriteOutcome outcome = replaceFileUnlessStopped(drives_, target, chunks);
    if (given) store(std::move(given));
    // A write that failed before its end leaves files to gather, so that the lists hold what
    // they would after every file was read, and a file that is no test is still named.
    if (!outcome.ok && failed < 0) {
        if (pieces) store(std::move(file));
        while (next < files.count() && take()) store(std::move(file));
    }
    files.finishHandedOn();
    keepWorkRows(workRows);
    if (failed >= 0) {
        // Merging without a listed file would write a test that silently lacks its questions.
        forgetGathered();
        const QString why =
            file->opened ? QStringLiteral("it is no longer a test file") : file->reason;
        prompt_.warn(*form_,
                     QStringLiteral("The test %1 cannot be combined: %2.\n\nNothing was "
                                    "written. Remove it from the list and press Load again.")
                         .arg(drives_.shownPath(paths[failed]), why));
        return false;
    }
    // The total is shown once a file is gathered; set once, as nothing paints in between.
    if (files.count() > 0) TotalQuestions.setCaption(QString::number(QuestionTotal));
    TestName.setBackColor(TestNameColor);
    TestName.setText(cleanedName);
    if (!outcome.ok) {
        // When the write fails, the gathered questions are dropped, so the next Load counts
        // each question once; no total is shown for a file that was not written.
        forgetGathered();
        prompt_.warn(*form_, QStringLiteral(
                                 "The combined test %1 could not be written: %2.\n\nYour list "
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
