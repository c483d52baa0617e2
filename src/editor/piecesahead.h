// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace velmora {

// The pieces of a source made on a thread of its own, a couple ahead of the one taking them,
// so that making a file's bytes and writing them go on side by side. `source` is called on that
// thread only, each time for the next piece (empty at the end), and must read nothing that
// changes meanwhile. Letting go of this before the last piece stops it.
class PiecesAhead {
public:
    explicit PiecesAhead(std::function<QByteArrayView()> source);
    ~PiecesAhead();
    PiecesAhead(const PiecesAhead&) = delete;
    PiecesAhead& operator=(const PiecesAhead&) = delete;

    // The next piece, valid until the next call; empty after the last.
    QByteArrayView next();

private:
    void run();

    static constexpr size_t Slots = 3;
    std::function<QByteArrayView()> source_;
    std::array<QByteArray, Slots> slots_;
    std::mutex mutex_;
    std::condition_variable changed_;
    size_t first_ = 0;   // the slot of the piece to hand out next, or handed out last
    size_t filled_ = 0;  // slots made from first_ on, the one handed out included
    bool handedOut_ = false;
    bool finished_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: it starts once the rest is made
};

}  // namespace velmora
