// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/selection.h"

#include "results/classsummary.h"

#include <QHash>

#include <algorithm>
#include <numeric>
#include <utility>

namespace velmora {

namespace {

// Narrows a list of attempts to the wanted ones and numbers each student's tries at a test.
// Selection first drops attempts that fail the test, student or date conditions, then, unless all
// are wanted, keeps one per title and student, so the first, last or best is picked among the
// attempts that passed. Numbering sorts the same title and student pairs by time and writes into
// the attempts; selection leaves those numbers alone, so numbers given beforehand still count the
// attempts it drops.
bool passes(const Attempt& a, const AttemptSelection& s) {
    if (!s.tests.isEmpty() && !s.tests.contains(a.title())) return false;
    if (s.student && a.student() != *s.student) return false;
    if (s.since || s.until) {
        // An attempt without a readable time can't be placed in a range, so either bound alone
        // excludes it. Both bounds are inclusive whole days.
        if (!a.timed) return false;
        const QDate day = a.when()->date();
        if (s.since && day < *s.since) return false;
        if (s.until && day > *s.until) return false;
    }
    return true;
}

}  // namespace

// The match is exact and case-sensitive; any other word gives nothing, leaving the caller to
// handle it.
std::optional<AttemptChoice> attemptChoice(const QString& text) {
    if (text == QLatin1String("all")) return AttemptChoice::All;
    if (text == QLatin1String("first")) return AttemptChoice::First;
    if (text == QLatin1String("last")) return AttemptChoice::Last;
    if (text == QLatin1String("best")) return AttemptChoice::Best;
    return std::nullopt;
}

// Conditions that are not set add nothing, so the best choice with one test reads: the best
// attempt of each student at each test, test "Algebra".
QString AttemptSelection::description() const {
    QString out;
    switch (choice) {
        case AttemptChoice::All:
            out = QStringLiteral("all attempts");
            break;
        case AttemptChoice::First:
            out = QStringLiteral("the first attempt of each student at each test");
            break;
        case AttemptChoice::Last:
            out = QStringLiteral("the last attempt of each student at each test");
            break;
        case AttemptChoice::Best:
            out = QStringLiteral("the best attempt of each student at each test");
            break;
    }
    for (const QString& t : tests) out += QStringLiteral(", test \"") + t + QLatin1Char('"');
    if (student) out += QStringLiteral(", student \"") + *student + QLatin1Char('"');
    if (since) out += QStringLiteral(", since ") + since->toString(Qt::ISODate);
    if (until) out += QStringLiteral(", until ") + until->toString(Qt::ISODate);
    return out;
}

void numberAttempts(Attempts& attempts) {
    // Each attempt's student and test as one number, found once per version of the store.
    QHash<std::pair<QString, QString>, quint32> groups;
    // The store is part of the key because a version number only has meaning within its own store.
    QHash<std::pair<const AttemptStore*, qint32>, quint32> groupOfVersion;
    std::vector<quint32> group(attempts.size());
    for (size_t i = 0; i < attempts.size(); ++i) {
        const Attempt& a = attempts[i];
        const auto version = std::make_pair(a.store.get(), qint32(a.version));
        auto found = groupOfVersion.constFind(version);
        if (found == groupOfVersion.cend()) {
            const auto key = std::make_pair(a.title(), a.student());
            auto known = groups.constFind(key);
            // The size is taken before the insertion, so groups are numbered from 0. Different
            // versions with equal title and student share one group here.
            if (known == groups.cend()) known = groups.insert(key, quint32(groups.size()));
            found = groupOfVersion.insert(version, *known);
        }
        group[i] = *found;
    }
    std::vector<quint32> order(attempts.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](quint32 x, quint32 y) {
        if (group[x] != group[y]) return group[x] < group[y];
        if (isEarlierAttempt(attempts[x], attempts[y])) return true;
        if (isEarlierAttempt(attempts[y], attempts[x])) return false;
        // Falling back to the list position makes the order total, so std::sort, which is not
        // stable, still numbers equal attempts the same way each time.
        return x < y;
    });
    qint32 number = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        // Sorted groups 0, 0, 1 get the numbers 1, 2, 1. Only the index list was sorted, so the
        // attempts keep their places.
        number = i > 0 && group[order[i]] == group[order[i - 1]] ? number + 1 : 1;
        attempts[order[i]].number = number;
    }
}

Attempts selectAttempts(Attempts attempts, const AttemptSelection& s) {
    // The attempts kept are moved up in place, so that no second list of them is ever made.
    std::vector<bool> keep(attempts.size(), false);
    if (s.choice == AttemptChoice::All) {
        for (size_t i = 0; i < attempts.size(); ++i) keep[i] = passes(attempts[i], s);
    } else {
        // The attempt kept so far for each student and test, by its place in `attempts`.
        QHash<std::pair<QString, QString>, size_t> chosen;
        for (size_t i = 0; i < attempts.size(); ++i) {
            const Attempt& a = attempts[i];
            if (!passes(a, s)) continue;
            const auto key = std::make_pair(a.title(), a.student());
            const auto found = chosen.find(key);
            if (found == chosen.end()) {
                chosen.insert(key, i);
                continue;
            }
            const Attempt& held = attempts[*found];
            bool better = false;
            switch (s.choice) {
                case AttemptChoice::First:
                    // The comparison is strict: when neither attempt is earlier, the one already
                    // held stays. The same goes for the last attempt.
                    better = isEarlierAttempt(a, held);
                    break;
                case AttemptChoice::Last:
                    better = isEarlierAttempt(held, a);
                    break;
                case AttemptChoice::Best: {
                    const double pa = attemptPercent(a), ph = attemptPercent(held);
                    // Equal percentages go to the earlier attempt: of 80, 90 and a later 90, the
                    // first 90 is kept.
                    better = pa > ph || (pa == ph && isEarlierAttempt(a, held));
                    break;
                }
                case AttemptChoice::All:
                    break;
            }
            if (better) *found = i;
        }
        // Marking places instead of copying from the hash keeps the result in list order, whatever
        // order the hash is walked in.
        for (const size_t i : chosen) keep[i] = true;
    }
    size_t kept = 0;
    for (size_t i = 0; i < attempts.size(); ++i) {
        // The write position never passes the read position, so no attempt is overwritten before
        // it has been looked at.
        if (keep[i]) attempts[kept++] = std::move(attempts[i]);
    }
    // Cuts off the tail, whose entries were either dropped or already moved forward.
    attempts.resize(kept);
    attempts.shrink_to_fit();
    return attempts;
}

}  // namespace velmora
