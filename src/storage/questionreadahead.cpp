// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/questionreadahead.h"

#include "storage/questionloop.h"
#include "storage/testfile.h"
#include "storage/testwriter.h"

#include <QThread>

#include <algorithm>
#include <utility>

namespace velmora {

std::unique_ptr<FileQuestions> readFileQuestions(const DriveMap& drives, const QString& pathText) {
    auto out = std::make_unique<FileQuestions>();
    auto file = openTestFile(drives, pathText, &out->reason);
    if (!file) return out;
    out->opened = true;
    file->readRecords([&](RecordReader& reader) {
        // A second reading (as Windows-1252) starts over from empty rows.
        for (PackedTextList& list : out->fields) list.clear();
        out->rows = 0;
        TestRecord last = reader.ReadRecord();
        out->test = isTestHeader(last);
        if (!out->test) return;
        out->rows = runQuestionLoop(reader, last, [&out](qsizetype row, const TestRecord& record) {
            for (int k = 0; k < RecordFieldCount; ++k)
                out->fields[size_t(k)].setItem(row, record.fields[size_t(k)]);
        });
    });
    return out;
}

QuestionReadAhead::QuestionReadAhead(const DriveMap& drives, QStringList pathTexts,
                                     qsizetype linesUpTo)
    : drives_(drives), paths_(std::move(pathTexts)), linesUpTo_(linesUpTo) {
    if (linesUpTo_ > 0) nextNumbers_.resize(size_t(paths_.size()));
    // One core is left to the caller, which stores what the workers read.
    const int workers = std::clamp(QThread::idealThreadCount() - 1, 1, 8);
    pool_.setMaxThreadCount(workers);
    ahead_ = 2 * workers;
    // Tasks of one priority run in the order started: with one thread, one after another.
    handedOn_.setMaxThreadCount(1);
    results_.reserve(size_t(paths_.size()));
    startUpTo(ahead_ - 1);
}

QuestionReadAhead::~QuestionReadAhead() {
    // The handed-on work gives files back to the workers: it ends first.
    handedOn_.waitForDone();
    pool_.clear();
    pool_.waitForDone();
}

void QuestionReadAhead::startUpTo(qsizetype last) {
    last = std::min(last, paths_.size() - 1);
    while (qsizetype(results_.size()) <= last) {
        auto task = std::make_shared<std::packaged_task<std::unique_ptr<FileQuestions>()>>(
            [this, i = qsizetype(results_.size())] { return read(i); });
        results_.push_back(task->get_future());
        pool_.start([task] { (*task)(); });
    }
}

std::unique_ptr<FileQuestions> QuestionReadAhead::read(qsizetype i) {
    if (linesUpTo_ <= 0) return readFileQuestions(drives_, paths_[i]);
    // The number after this file's questions is set whatever happens, even when reading
    // fails, as the worker of the next file waits for it. Tasks start in list order, so the
    // file before is read or being read, never waiting to start.
    struct Passing {
        std::promise<qsizetype>& next;
        qsizetype number = 1;
        bool passed = false;
        void pass() {
            if (!std::exchange(passed, true)) next.set_value(number);
        }
        ~Passing() { pass(); }
    } passing{nextNumbers_[size_t(i)]};
    std::unique_ptr<FileQuestions> out = readFileQuestions(drives_, paths_[i]);
    if (i > 0) passing.number = nextNumbers_[size_t(i - 1)].get_future().get();
    out->firstNumber = passing.number;
    passing.number += out->questions();
    // Passed on before the lines are written, so that the next file's worker need not wait
    // for them.
    passing.pass();
    if (out->test && out->questions() > 0) {
        const auto& f = out->fields;
        out->lines = numberedLines(
            NumberedQuestions{f[1], f[2], f[3], out->questions(), out->firstNumber}, linesUpTo_);
    }
    return out;
}

std::unique_ptr<FileQuestions> QuestionReadAhead::take(qsizetype i) {
    Q_ASSERT(i >= 0 && i < count());
    startUpTo(i + ahead_);
    return results_[size_t(i)].get();
}

void QuestionReadAhead::giveBack(std::unique_ptr<FileQuestions> file) {
    // A few files at a time, but a large file's at once, so that its index is not kept.
    const std::lock_guard lock(givingBack_);
    questionsBack_ += file->questions();
    givenBack_.push_back(std::move(file));
    if (givenBack_.size() < 16 && questionsBack_ < 8192) return;
    questionsBack_ = 0;
    // Memory the workers took is given back to them: freeing it here would wait on the locks
    // of their heaps while they read on.
    auto batch = std::make_shared<std::vector<std::unique_ptr<FileQuestions>>>(
        std::exchange(givenBack_, {}));
    pool_.start([batch] { batch->clear(); });
}

void QuestionReadAhead::handOn(std::unique_ptr<FileQuestions> file,
                               std::function<void(FileQuestions&)> work) {
    // Held in a shared pointer, as the pool's task must be copyable.
    auto held = std::make_shared<std::unique_ptr<FileQuestions>>(std::move(file));
    handedOn_.start([this, held, work = std::move(work)] {
        work(**held);
        giveBack(std::move(*held));
    });
}

void QuestionReadAhead::finishHandedOn() {
    handedOn_.waitForDone();
}

}  // namespace velmora
