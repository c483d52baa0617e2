// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/livecheckworker.h"

#include "editor/questiontablemodel.h"

namespace velmora {

LiveCheckWorker::LiveCheckWorker(std::function<void(quint64, CheckResult)> checked)
    : checked_(std::move(checked)), thread_([this] { run(); }) {}

LiveCheckWorker::~LiveCheckWorker() {
    // The connected lambdas hold this worker, so they are cut off before anything else is taken
    // down.
    for (const QMetaObject::Connection& c : followed_) QObject::disconnect(c);
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex, so the worker cannot test its condition, miss the change and then
        // sleep through the wake-up.
        stopping_ = true;
    }
    wake_.notify_one();
    // A check under way is finished first; the members it uses must outlive the thread.
    thread_.join();
}

void LiveCheckWorker::follow(const QuestionTableModel& model) {
    const QuestionTableModel* m = &model;
    post(resetChange(m->rows()));
    post(titleChange(m->title()));
    // The model is also the context of each connection, so the connections end with it if it goes
    // before the worker.
    followed_.push_back(QObject::connect(m, &QuestionTableModel::rowsSpliced, m,
                                         [this, m](int first, int removed, int added) {
                                             post(rowsChange(m->rows(), first, removed, added));
                                         }));
    followed_.push_back(QObject::connect(m, &QAbstractItemModel::modelReset, m,
                                         [this, m] { post(resetChange(m->rows())); }));
    followed_.push_back(
        QObject::connect(m, &QuestionTableModel::titleChanged, m,
                         [this](const QString& title) { post(titleChange(title)); }));
}

void LiveCheckWorker::post(TableChange change) {
    {
        const std::lock_guard lock(mutex_);
        changes_.push_back(std::move(change));
    }
    wake_.notify_one();
}

void LiveCheckWorker::discard(std::vector<TestRow> rows) {
    {
        const std::lock_guard lock(mutex_);
        discarded_.push_back(std::move(rows));
    }
    wake_.notify_one();
}

void LiveCheckWorker::requestCheck(quint64 number) {
    {
        const std::lock_guard lock(mutex_);
        requested_ = number;
    }
    wake_.notify_one();
}

// Changes posted before this call are applied before the check. It blocks until run() answers, so
// it must not be called on the worker's own thread, for instance from checked_.
CheckResult LiveCheckWorker::checkNow() {
    std::future<CheckResult> result;
    {
        const std::lock_guard lock(mutex_);
        waiting_.emplace();
        result = waiting_->get_future();
    }
    wake_.notify_one();
    // Waits with the mutex released, as run() needs it to take up the request.
    return result.get();
}

void LiveCheckWorker::run() {
    for (;;) {
        std::deque<TableChange> changes;
        std::vector<std::vector<TestRow>> discarded;
        std::optional<quint64> requested;
        std::optional<std::promise<CheckResult>> waiting;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock,
                       [this] { return stopping_ || !changes_.empty() || requested_ || waiting_; });
            if (stopping_) return;
            // Changes and requests are taken together under one lock, so a check sees every change
            // posted before it was asked for. The work itself is done unlocked and does not hold
            // up post().
            changes.swap(changes_);
            discarded.swap(discarded_);
            std::swap(requested, requested_);
            std::swap(waiting, waiting_);
        }
        for (const TableChange& c : changes) check_.apply(c);
        changes.clear();  // the rows they held go before the check
        discarded.clear();
        if (!requested && !waiting) continue;
        CheckResult result = check_.check();
        // The waiting caller gets a copy, and gets it first, because the next line moves the
        // result away.
        if (waiting) waiting->set_value(result);
        if (requested) checked_(*requested, std::move(result));
    }
}

}  // namespace velmora
