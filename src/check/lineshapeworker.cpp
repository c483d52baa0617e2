// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/lineshapeworker.h"

#include <system_error>
#include <utility>

namespace velmora {

namespace {

// Pieces of 64 KiB: at most four megabytes wait for the worker.
constexpr size_t MostWaiting = 64;
constexpr size_t WakeFor = 8;

}  // namespace

LineShapeWorker::LineShapeWorker() {
    try {
        thread_ = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        // No thread: the pieces are scanned as they come.
    }
}

LineShapeWorker::~LineShapeWorker() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        finished_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void LineShapeWorker::restart(ByteForm form) {
    Piece piece{QByteArray(), form};
    if (!thread_.joinable()) {
        scan(piece);
        return;
    }
    std::unique_lock lock(mutex_);
    waiting_.push_back(std::move(piece));
    lock.unlock();
    changed_.notify_all();
}

void LineShapeWorker::feed(const char* bytes, qsizetype size) {
    Piece piece{QByteArray(bytes, size), std::nullopt};
    if (!thread_.joinable()) {
        scan(piece);
        return;
    }
    std::unique_lock lock(mutex_);
    // The reader waits rather than holding the whole file in pieces.
    changed_.wait(lock, [this] { return waiting_.size() < MostWaiting; });
    waiting_.push_back(std::move(piece));
    // Woken only when it waits, and for a few pieces at once: a wake-up costs more than a
    // piece takes to scan.
    const bool wake = idle_ && waiting_.size() >= WakeFor;
    lock.unlock();
    if (wake) changed_.notify_all();
}

LineShapes LineShapeWorker::finish() {
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    return scanner_ ? scanner_->finish() : LineShapes();
}

void LineShapeWorker::scan(Piece& piece) {
    if (piece.restart) {
        scanner_.emplace(*piece.restart);
    } else if (scanner_) {
        scanner_->feed(piece.bytes.constData(), piece.bytes.size());
    }
}

void LineShapeWorker::run() {
    for (;;) {
        std::unique_lock lock(mutex_);
        idle_ = true;
        changed_.wait(lock, [this] { return !waiting_.empty() || finished_; });
        idle_ = false;
        if (waiting_.empty()) return;
        Piece piece = std::move(waiting_.front());
        waiting_.pop_front();
        // The reader waits only when the pieces are many.
        const bool wake = waiting_.size() + 1 == MostWaiting;
        lock.unlock();
        if (wake) changed_.notify_all();
        scan(piece);
    }
}

}  // namespace velmora
