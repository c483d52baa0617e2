// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/selection.h"

#include "results/classsummary.h"

#include <QHash>

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

// Narrows a list of attempts to those a report analyses, and numbers repeat attempts by time.
// selectAttempts puts each attempt through passes, which checks title, student and date, before it
// compares attempts by the same student at the same test, so the first, last or best is picked
// among those that passed. It and numberAttempts group by the pair of title and student and leave
// the order in time to isEarlierAttempt. numberAttempts counts just the attempts it is given, so
// it has to run before selectAttempts if the numbers are to include attempts that the selection
// drops.
bool passes(const Attempt& a, const AttemptSelection& s) {
    if (!s.tests.isEmpty() && !s.tests.contains(a.title)) return false;
    if (s.student && a.student != *s.student) return false;
    if (s.since || s.until) {
        if (!a.when || !a.when->isValid()) return false;
        // Days are compared, not moments, so an attempt at 23:59 on the `until` day still passes.
        const QDate day = a.when->date();
        if (s.since && day < *s.since) return false;
        if (s.until && day > *s.until) return false;
    }
    return true;
}

}  // namespace

std::optional<AttemptChoice> attemptChoice(const QString& text) {
    if (text == QLatin1String("all")) return AttemptChoice::All;
    if (text == QLatin1String("first")) return AttemptChoice::First;
    if (text == QLatin1String("last")) return AttemptChoice::Last;
    if (text == QLatin1String("best")) return AttemptChoice::Best;
    return std::nullopt;
}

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

void numberAttempts(std::vector<Attempt>& attempts) {
    QHash<std::pair<QString, QString>, std::vector<size_t>> byStudent;
    for (size_t i = 0; i < attempts.size(); ++i) {
        byStudent[{attempts[i].title, attempts[i].student}].push_back(i);
    }
    for (std::vector<size_t>& list : byStudent) {
        // Attempts of which neither is earlier keep their order in the vector, so their numbers
        // come out the same on each run, whatever order the hash gives the groups.
        std::stable_sort(list.begin(), list.end(), [&](size_t a, size_t b) {
            return isEarlierAttempt(attempts[a], attempts[b]);
        });
        for (size_t n = 0; n < list.size(); ++n) attempts[list[n]].number = qint32(n + 1);
    }
}

std::vector<Attempt> selectAttempts(std::vector<Attempt> attempts, const AttemptSelection& s) {
    std::vector<Attempt> kept;
    if (s.choice == AttemptChoice::All) {
        for (Attempt& a : attempts) {
            if (passes(a, s)) kept.push_back(std::move(a));
        }
        return kept;
    }
    // The attempt kept so far for each student and test, by its place in `attempts`.
    QHash<std::pair<QString, QString>, size_t> chosen;
    for (size_t i = 0; i < attempts.size(); ++i) {
        const Attempt& a = attempts[i];
        if (!passes(a, s)) continue;
        const auto key = std::make_pair(a.title, a.student);
        const auto found = chosen.find(key);
        if (found == chosen.end()) {
            chosen.insert(key, i);
            continue;
        }
        // A reference into `attempts` is sound here because nothing is moved out until all choices
        // are final.
        const Attempt& held = attempts[*found];
        bool better = false;
        switch (s.choice) {
            case AttemptChoice::First:
                better = isEarlierAttempt(a, held);
                break;
            case AttemptChoice::Last:
                better = isEarlierAttempt(held, a);
                break;
            case AttemptChoice::Best: {
                const double pa = attemptPercent(a), ph = attemptPercent(held);
                // With scores of 80, 90 and 90 the second attempt is held, and the third replaces
                // it only if it is earlier.
                better = pa > ph || (pa == ph && isEarlierAttempt(a, held));
                break;
            }
            case AttemptChoice::All:
                break;
        }
        if (better) *found = i;
    }
    // The hash has no useful order, so the picks are marked by index and then collected in a walk
    // over the vector, which keeps the input order.
    std::vector<bool> keep(attempts.size(), false);
    for (const size_t i : chosen) keep[i] = true;
    for (size_t i = 0; i < attempts.size(); ++i) {
        if (keep[i]) kept.push_back(std::move(attempts[i]));
    }
    return kept;
}

}  // namespace velmora
