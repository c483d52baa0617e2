// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/lineshapes.h"
#include "check/lineshapescanner.h"
#include "testfile/readertext.h"

#include <QByteArray>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace velmora {

// Works out the LineShapes of a text on a thread of its own while the text is read, so that
// reading the records and scanning the lines take the time of the slower of the two, not of
// both. Each piece is copied as it is handed over; a few megabytes of pieces at most wait.
// Where no thread can be started, each piece is scanned as it comes.
class LineShapeWorker {
public:
    LineShapeWorker();
    ~LineShapeWorker();
    LineShapeWorker(const LineShapeWorker&) = delete;
    LineShapeWorker& operator=(const LineShapeWorker&) = delete;

    // The text starts (again) from its beginning, as bytes in `form`.
    void restart(ByteForm form);
    // The next piece of the text; it holds whole characters only.
    void feed(const char* bytes, qsizetype size);
    // Waits for every piece handed over and gives the shapes of the text fed since the last
    // restart. Once only.
    LineShapes finish();

private:
    struct Piece {
        QByteArray bytes;
        std::optional<ByteForm> restart;  // set for a restart, which holds no bytes
    };
    void scan(Piece& piece);
    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Piece> waiting_;
    bool finished_ = false;
    bool idle_ = false;                        // the worker waits for a piece
    std::optional<LineShapeScanner> scanner_;  // the worker's own while it runs
    std::thread thread_;
};

}  // namespace velmora
