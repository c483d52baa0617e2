// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/classsummary.h"

#include "takingrules/score.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <utility>

#include <map>

namespace velmora {

namespace {

bool earlier(const Attempt& a, const Attempt& b) {
    if (a.when.has_value() != b.when.has_value()) return a.when.has_value();
    if (a.when && *a.when != *b.when) return *a.when < *b.when;
    return a.order < b.order;
}

// How often each wrong answer was chosen. A question mostly has a few wrong answers, which a
// short list finds faster than a hash; a list grown long moves into one.
class WrongChoices {
public:
    void add(QStringView answer) {
        if (many_.isEmpty()) {
            for (auto& [text, count] : few_) {
                if (text == answer) {
                    ++count;
                    return;
                }
            }
            if (few_.size() < 16) {
                few_.emplace_back(answer, 1);
                return;
            }
            for (const auto& [text, count] : few_) many_.insert(text, count);
            few_.clear();
        }
        ++many_[answer];
    }
    // The one chosen most often; ties: the first in text order.
    std::pair<QStringView, qsizetype> most() const {
        QStringView most;
        qsizetype mostCount = 0;
        const auto consider = [&](QStringView text, qsizetype count) {
            if (count > mostCount || (count == mostCount && text < most)) {
                most = text;
                mostCount = count;
            }
        };
        for (const auto& [text, count] : few_) consider(text, count);
        for (auto it = many_.cbegin(); it != many_.cend(); ++it) consider(it.key(), it.value());
        return {most, mostCount};
    }

private:
    std::vector<std::pair<QStringView, qsizetype>> few_;
    QHash<QStringView, qsizetype> many_;
};

// The attempts by time, as `earlier` orders them. Valid times compare as their milliseconds
// since the epoch, which are worked out once for each attempt rather than at each comparison.
void sortByTime(std::vector<Attempt>& attempts) {
    const bool allValid = std::all_of(attempts.begin(), attempts.end(), [](const Attempt& a) {
        return !a.when || a.when->isValid();
    });
    if (!allValid) {
        std::stable_sort(attempts.begin(), attempts.end(), earlier);
        return;
    }
    struct Key {
        bool known;
        qint64 msecs;
        qsizetype order;
        size_t index;
    };
    std::vector<Key> keys;
    keys.reserve(attempts.size());
    for (size_t i = 0; i < attempts.size(); ++i) {
        const Attempt& a = attempts[i];
        keys.push_back({a.when.has_value(), a.when ? a.when->toMSecsSinceEpoch() : 0, a.order, i});
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.known != b.known) return a.known;
        if (a.known && a.msecs != b.msecs) return a.msecs < b.msecs;
        return a.order < b.order;
    });
    std::vector<Attempt> sorted;
    sorted.reserve(attempts.size());
    for (const Key& k : keys) sorted.push_back(std::move(attempts[k.index]));
    attempts = std::move(sorted);
}

struct QuestionTally {
    QStringView key;
    QuestionFigures figures;
    WrongChoices wrongChoices;
};

std::vector<QuestionFigures> questionFigures(const std::vector<Attempt>& attempts,
                                             qsizetype& unknown) {
    // Keyed by views of the attempts' texts, which outlive the tally.
    std::vector<QuestionTally> tallies;
    QHash<QStringView, size_t> index;
    // The tally of the question at each place of the attempt before: attempts at one test
    // mostly ask the same questions in the same order, which then need no hashing.
    std::vector<size_t> byPlace;
    constexpr size_t None = size_t(-1);
    for (const Attempt& a : attempts) {
        if (byPlace.size() < a.questions.size()) byPlace.resize(a.questions.size(), None);
        for (size_t place = 0; place < a.questions.size(); ++place) {
            const AnsweredQuestion& q = a.questions[place];
            if (!q.key.known()) {
                ++unknown;
                continue;
            }
            const QStringView key = a.textOf(q.key);
            size_t& at = byPlace[place];
            if (at == None || tallies[at].key != key) {
                const auto found = index.constFind(key);
                if (found != index.cend()) {
                    at = *found;
                } else {
                    at = tallies.size();
                    index.insert(key, at);
                    tallies.emplace_back();
                    tallies.back().key = key;
                }
            }
            QuestionTally& t = tallies[at];
            if (t.figures.asked == 0) t.figures.key = key.toString();
            if (t.figures.shown.isEmpty() && q.stationarySize >= 0) {
                t.figures.shown = key.toString();
                t.figures.shown[q.stationarySize] = QLatin1Char(' ');
            }
            ++t.figures.asked;
            if (q.correct) {
                ++t.figures.right;
            } else if (q.chosen.known()) {
                t.wrongChoices.add(a.textOf(q.chosen));
            }
        }
    }
    std::vector<QuestionFigures> out;
    out.reserve(tallies.size());
    for (QuestionTally& t : tallies) {
        if (t.figures.shown.isEmpty()) t.figures.shown = t.figures.key;
        const auto [most, mostCount] = t.wrongChoices.most();
        t.figures.mostPickedWrong = most.toString();
        t.figures.mostPickedWrongCount = mostCount;
        out.push_back(std::move(t.figures));
    }
    std::sort(out.begin(), out.end(), [](const QuestionFigures& a, const QuestionFigures& b) {
        // Compared as fractions, so equal shares are equal.
        const qint64 l = qint64(a.right) * b.asked, r = qint64(b.right) * a.asked;
        if (l != r) return l < r;
        if (a.asked != b.asked) return a.asked > b.asked;
        return a.shown < b.shown;
    });
    return out;
}

}  // namespace

double attemptPercent(const Attempt& attempt) {
    return scorePercent(attempt.correctCount(), qsizetype(attempt.questions.size()));
}

double roundedPercent(double part, double whole) {
    return whole > 0 ? std::round(part * 10000.0 / whole) / 100.0 : 0.0;
}

double QuestionFigures::percentRight() const {
    return roundedPercent(double(right), double(asked));
}

int scoreBand(double percent) {
    return std::clamp(int(percent / 10.0), 0, 9);
}

double TestSummary::averagePercent() const {
    if (attempts.empty()) return 0.0;
    double sum = 0.0;
    for (const Attempt& a : attempts) sum += attemptPercent(a);
    return roundedPercent(sum, 100.0 * double(attempts.size()));
}

std::vector<TestSummary> summarise(std::vector<Attempt> attempts) {
    std::map<QString, TestSummary> tests;
    // Attempts read one after the other are mostly at one test.
    TestSummary* last = nullptr;
    for (Attempt& a : attempts) {
        if (!last || last->title != a.title) {
            last = &tests[a.title];
            last->title = a.title;
        }
        last->attempts.push_back(std::move(a));
    }
    std::vector<TestSummary> out;
    for (auto& [title, t] : tests) {
        sortByTime(t.attempts);
        t.questions = questionFigures(t.attempts, t.unknownQuestions);
        for (const Attempt& a : t.attempts) ++t.distribution[scoreBand(attemptPercent(a))];
        out.push_back(std::move(t));
    }
    return out;
}

}  // namespace velmora
