// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/questionreadahead.h"

#include "storage/questionloop.h"
#include "storage/testfile.h"

#include <QThread>

#include <algorithm>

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

QuestionReadAhead::QuestionReadAhead(const DriveMap& drives, QStringList pathTexts)
    : drives_(drives), paths_(std::move(pathTexts)) {
    // One core is left to the caller, which stores what the workers read.
    const int workers = std::clamp(QThread::idealThreadCount() - 1, 1, 8);
    pool_.setMaxThreadCount(workers);
    ahead_ = 2 * workers;
    results_.reserve(size_t(paths_.size()));
    startUpTo(ahead_ - 1);
}

QuestionReadAhead::~QuestionReadAhead() {
    pool_.clear();
    pool_.waitForDone();
}

void QuestionReadAhead::startUpTo(qsizetype last) {
    last = std::min(last, paths_.size() - 1);
    while (qsizetype(results_.size()) <= last) {
        auto task = std::make_shared<std::packaged_task<std::unique_ptr<FileQuestions>()>>(
            [this, path = paths_[qsizetype(results_.size())]] {
                return readFileQuestions(drives_, path);
            });
        results_.push_back(task->get_future());
        pool_.start([task] { (*task)(); });
    }
}

std::unique_ptr<FileQuestions> QuestionReadAhead::take(qsizetype i) {
    Q_ASSERT(i >= 0 && i < count());
    startUpTo(i + ahead_);
    return results_[size_t(i)].get();
}

}  // namespace velmora
