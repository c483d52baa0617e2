// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/attemptstore.h"
#include "results/textpool.h"

#include <QDateTime>
#include <QString>

#include <deque>
#include <memory>
#include <optional>

namespace velmora {

// One BOR..EOR block: one student's attempt at one test. It holds numbers only: its texts and
// answers are in the store of its reading, which it shares.
struct Attempt {
    std::shared_ptr<const AttemptStore> store;
    qint64 answersAt = 0;  // where its answers begin in the store
    // When `timed`, the wall-clock time as written, as milliseconds since the epoch in UTC;
    // otherwise the id of the stamp as written.
    qint64 time = NoText;
    qint32 line = 0;    // line of its BOR record
    qint32 order = 0;   // place in reading order, for ties and bad stamps
    qint32 number = 0;  // the student's how-manieth attempt at the test, by time (0: not told)
    // Its test, file, student and questions in the store.
    qint32 version : 30 = -1;
    bool timed : 1 = false;
    bool reordered : 1 = false;  // asked in another order than its version's first attempt

    QString title() const { return store->texts().string(store->titleOf(version)); }
    QString student() const { return store->texts().string(studentId()); }
    TextId studentId() const { return store->studentOf(version); }
    QString file() const { return store->texts().string(store->fileOf(version)); }
    // The cleaned time stamp as written, when it could not be read.
    QString stamp() const { return timed ? QString() : store->texts().string(TextId(time)); }
    std::optional<QDateTime> when() const {
        if (!timed) return std::nullopt;
        return QDateTime::fromMSecsSinceEpoch(time, Qt::UTC);  // the wall-clock time as written
    }
    TextId titleId() const { return store->titleOf(version); }

    qsizetype questionCount() const { return store->versionSize(version); }
    // Answer `i` in asking order.
    AnsweredQuestion question(qsizetype i) const {
        return store->answer(placed(), i, store->placeOf(placed(), i));
    }
    bool correctAt(qsizetype i) const { return store->correct(placed(), i); }
    // The place among its version's questions of answer `i`.
    qsizetype placeOf(qsizetype i) const { return store->placeOf(placed(), i); }
    qsizetype correctCount() const;
    // A text of the attempt; empty when unknown.
    QStringView textOf(TextId id) const { return store ? store->texts().text(id) : QStringView(); }

    AttemptStore::Placed placed() const { return {version, answersAt, bool(reordered)}; }
};

// The attempts of a reading. A deque grows without moving what it holds or asking for twice
// its size, and gives its memory back as attempts are taken from its front.
using Attempts = std::deque<Attempt>;

// Attempts in time order: those with a time first, by time, then the rest; ties in reading
// order.
bool isEarlierAttempt(const Attempt& a, const Attempt& b);

// Something in the input that was not read as results, and what became of it.
struct Problem {
    QString file;
    qsizetype line = 0;  // 0: the file as a whole
    QString message;
};

}  // namespace velmora
