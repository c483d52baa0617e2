// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/checkresult.h"
#include "editor/incrementalcheck.h"
#include "editor/tablechange.h"

#include <QMetaObject>
#include <QtGlobal>

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace velmora {

class QuestionTableModel;

// The editor's live check on one thread of its own, for as long as the editor lives. The
// table's changes are handed to it as they are made (what the check needs of them, never the
// whole table); it keeps an IncrementalCheck of them, which only its thread touches, and
// checks when asked.
class LiveCheckWorker {
public:
    // `checked` gets each result asked for by requestCheck, with the number it was asked
    // with, on the worker's thread.
    explicit LiveCheckWorker(std::function<void(quint64, CheckResult)> checked);
    ~LiveCheckWorker();
    LiveCheckWorker(const LiveCheckWorker&) = delete;
    LiveCheckWorker& operator=(const LiveCheckWorker&) = delete;

    // Hands on every change of the model's rows and title from now on; the model is taken
    // as it now stands, as a test newly opened.
    void follow(const QuestionTableModel& model);
    void post(TableChange change);
    // Rows no longer wanted, let go of on the worker's thread: a large table takes a while.
    void discard(std::vector<TestRow> rows);
    // A check of the table as changed so far; a request not yet taken up is replaced.
    void requestCheck(quint64 number);
    // The same, waited for.
    CheckResult checkNow();

private:
    void run();

    std::function<void(quint64, CheckResult)> checked_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<TableChange> changes_;
    std::vector<std::vector<TestRow>> discarded_;
    std::optional<quint64> requested_;
    std::optional<std::promise<CheckResult>> waiting_;
    bool stopping_ = false;
    std::vector<QMetaObject::Connection> followed_;
    IncrementalCheck check_;  // the worker's thread alone
    std::thread thread_;      // last: it starts once the rest is made
};

}  // namespace velmora
