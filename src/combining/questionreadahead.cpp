// SPDX-License-Identifier: GPL-3.0-or-later
#include "combining/questionreadahead.h"

#include "combining/numberedlines.h"
#include "testfile/ownwronganswers.h"
#include "testfile/questionloop.h"
#include "testfile/testfile.h"
#include "testfile/testwriter.h"

#include <QThread>

#include <algorithm>
#include <exception>
#include <optional>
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
        out->wrong.clear();
        if (!isEndRecord(last)) return;
        // The questions carry their own wrong answers into the combined test, as the loader
        // takes them: the whole block, or none of it when it has a flaw.
        WrongAnswerContext context;
        context.questionCount = out->questions();
        context.answerOf = [&out](qsizetype i) { return out->fields[3].item(i); };
        context.knownAnswers = context.questionCount;
        WrongAnswerBlock block = readWrongAnswersAfterEnd(reader, context);
        if (block.usable()) out->wrong = std::move(block.entries);
    });
    return out;
}

namespace {

// Past the files begun in any case, more small files are read ahead while the files read and
// not yet taken hold fewer questions than this, so that the caller seldom waits on a worker
// that a slow file held up.
constexpr qsizetype AheadQuestions = 32 * 1024;

}  // namespace

QuestionReadAhead::QuestionReadAhead(const DriveMap& drives, QStringList pathTexts,
                                     qsizetype linesUpTo)
    : drives_(drives),
      paths_(std::move(pathTexts)),
      linesUpTo_(linesUpTo),
      results_(size_t(paths_.size())),
      failures_(size_t(paths_.size())) {
    if (linesUpTo_ > 0) unnumbered_.resize(size_t(paths_.size()));
    // One core is left to the caller, which writes what the workers read.
    const int workers = std::clamp(QThread::idealThreadCount() - 1, 1, 8);
    pool_.setMaxThreadCount(workers);
    reading_ = 2 * workers;
    mostAhead_ = 8 * workers;
    // Tasks of one priority run in the order started: with one thread, one after another.
    handedOn_.setMaxThreadCount(1);
    if (paths_.isEmpty()) return;
    // The first file is read here while the workers start on the next, and the first worker
    // starts the others: making their threads would otherwise keep the caller from writing.
    started_ = std::min(reading_, count());
    if (started_ > 1) {
        pool_.start([this, last = started_] {
            for (qsizetype i = 2; i < last; ++i) pool_.start([this, i] { read(i, true); });
            read(1, true);
        });
    }
    read(0, false);
}

QuestionReadAhead::~QuestionReadAhead() {
    // The handed-on work gives files back to the workers: it ends first.
    finishHandedOn();
    pool_.clear();
    pool_.waitForDone();
}

void QuestionReadAhead::startMore() {
    while (started_ < count()) {
        const qsizetype ahead = started_ - taken_;
        // Only so many files are being read at once, as their size is not known until read.
        const bool more = ahead < reading_ || (ahead < mostAhead_ && started_ - read_ < reading_ &&
                                               questionsAhead_ < AheadQuestions);
        if (!more) return;
        pool_.start([this, i = started_] { read(i, true); });
        ++started_;
    }
}

void QuestionReadAhead::read(qsizetype i, bool onWorker) {
    // The workers' lists are kept together in the gathered lists, and the workers end with
    // this read-ahead; the caller's thread keeps no region.
    const std::optional<PackedTextList::RegionScope> regions =
        onWorker ? std::make_optional<PackedTextList::RegionScope>() : std::nullopt;
    std::unique_ptr<FileQuestions> out;
    try {
        out = readFileQuestions(drives_, paths_[i]);
    } catch (...) {
        // Given to the caller's take; the numbering goes on past the file, as without
        // questions.
        failures_[size_t(i)] = std::current_exception();
        out = std::make_unique<FileQuestions>();
    }
    ++read_;
    if (linesUpTo_ <= 0) return deliver(i, std::move(out));
    std::vector<std::pair<qsizetype, std::unique_ptr<FileQuestions>>> numbered;
    {
        const std::lock_guard lock(numbering_);
        unnumbered_[size_t(i)] = std::move(out);
        for (; numbered_ < count() && unnumbered_[size_t(numbered_)]; ++numbered_) {
            std::unique_ptr<FileQuestions>& file = unnumbered_[size_t(numbered_)];
            file->firstNumber = nextNumber_;
            nextNumber_ += file->questions();
            numbered.emplace_back(numbered_, std::move(file));
        }
    }
    // The files that waited have their lines written by other workers, before any reading
    // not yet begun; the first file numbered, this one, here.
    for (size_t k = 1; k < numbered.size(); ++k) {
        auto held = std::make_shared<std::pair<qsizetype, std::unique_ptr<FileQuestions>>>(
            std::move(numbered[k]));
        pool_.start([this, held] { writeLines(held->first, std::move(held->second)); }, 1);
    }
    if (!numbered.empty()) writeLines(numbered[0].first, std::move(numbered[0].second));
}

void QuestionReadAhead::writeLines(qsizetype i, std::unique_ptr<FileQuestions> file) {
    if (file->test && file->questions() > 0 && !failures_[size_t(i)]) {
        const auto& f = file->fields;
        try {
            file->lines = numberedLines(
                NumberedQuestions{f[1], f[2], f[3], file->questions(), file->firstNumber},
                linesUpTo_);
        } catch (...) {
            failures_[size_t(i)] = std::current_exception();
        }
    }
    deliver(i, std::move(file));
}

void QuestionReadAhead::deliver(qsizetype i, std::unique_ptr<FileQuestions> file) {
    if (failures_[size_t(i)]) return results_[size_t(i)].set_exception(failures_[size_t(i)]);
    questionsAhead_ += file->questions();
    results_[size_t(i)].set_value(std::move(file));
}

std::unique_ptr<FileQuestions> QuestionReadAhead::take(qsizetype i) {
    Q_ASSERT(i >= 0 && i < count());
    taken_ = std::max(taken_, i + 1);
    startMore();
    std::unique_ptr<FileQuestions> file = results_[size_t(i)].get_future().get();
    questionsAhead_ -= file->questions();
    startMore();
    return file;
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
    // A few files at a time, so that the thread is woken once for them all.
    questionsHanded_ += file->questions();
    handing_.push_back({std::move(file), std::move(work)});
    if (handing_.size() >= 8 || questionsHanded_ >= 4096) passOn();
}

void QuestionReadAhead::passOn() {
    if (handing_.empty()) return;
    questionsHanded_ = 0;
    // Held in a shared pointer, as the pool's task must be copyable.
    auto batch = std::make_shared<std::vector<HandedOn>>(std::exchange(handing_, {}));
    ++batchesPassed_;
    handedOn_.start([this, batch] {
        for (HandedOn& h : *batch) {
            h.work(*h.file);
            giveBack(std::move(h.file));
        }
        const std::lock_guard lock(handedOnMutex_);
        ++batchesDone_;
        handedOnDone_.notify_all();
    });
}

void QuestionReadAhead::finishHandedOn() {
    passOn();
    // The thread stays for more work: waiting for it to end each time would cost a thread.
    std::unique_lock lock(handedOnMutex_);
    handedOnDone_.wait(lock, [this] { return batchesDone_ == batchesPassed_; });
}

}  // namespace velmora
