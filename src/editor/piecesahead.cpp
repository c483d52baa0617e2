// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/piecesahead.h"

#include <cstring>

namespace velmora {

// Runs source_ on a worker thread that copies each piece into a ring of slots, while next() hands
// them out in order and frees a slot only on the call after. mutex_ guards the counters and flags,
// not the copying, and changed_ wakes both sides. An empty piece ends the worker, yet the pieces
// already made are still handed out first.
PiecesAhead::PiecesAhead(std::function<QByteArrayView()> source)
    : source_(std::move(source)), thread_([this] { run(); }) {}

PiecesAhead::~PiecesAhead() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // A source_ call under way runs to its end before this returns, since stopping_ is looked at
    // only between pieces.
    thread_.join();
}

QByteArrayView PiecesAhead::next() {
    std::unique_lock lock(mutex_);
    if (handedOut_) {
        // The piece handed out last is written: its slot is free again.
        handedOut_ = false;
        first_ = (first_ + 1) % Slots;
        --filled_;
        changed_.notify_all();
    }
    changed_.wait(lock, [this] { return filled_ > 0 || finished_; });
    if (filled_ == 0) return {};
    handedOut_ = true;
    return slots_[first_];
}

void PiecesAhead::run() {
    for (;;) {
        size_t slot = 0;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stopping_ || filled_ < Slots; });
            if (stopping_) return;
            // With first_ 2 and filled_ 2, slots 2 and 0 are taken and the piece goes into slot 1.
            slot = (first_ + filled_) % Slots;
        }
        // The slot is no one else's until it is counted as made.
        const QByteArrayView piece = source_();
        QByteArray& into = slots_[slot];
        into.resize(piece.size());
        if (!piece.isEmpty()) std::memcpy(into.data(), piece.data(), size_t(piece.size()));
        {
            const std::lock_guard lock(mutex_);
            if (piece.isEmpty()) {
                finished_ = true;
            } else {
                ++filled_;
            }
        }
        changed_.notify_all();
        if (piece.isEmpty()) return;
    }
}

}  // namespace velmora
