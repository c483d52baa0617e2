// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/classsummary.h"

#include "results/itemstatistics.h"
#include "takingrules/score.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <utility>

#include <map>
#include <numeric>

namespace velmora {

namespace {

// How often each wrong answer was chosen. A question mostly has a few wrong answers, which a
// short list finds faster than a hash; a list grown long moves into one.
class WrongChoices {
public:
    void add(TextId answer) {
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
    // Every one with its count, most chosen first, ties in text order.
    std::vector<std::pair<QString, qsizetype>> sorted(const TextPool& texts) const {
        std::vector<std::pair<QString, qsizetype>> out;
        for (const auto& [text, count] : few_) out.emplace_back(labelOf(texts, text), count);
        for (auto it = many_.cbegin(); it != many_.cend(); ++it) {
            out.emplace_back(labelOf(texts, it.key()), it.value());
        }
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
            if (a.second != b.second) return a.second > b.second;
            return a.first < b.first;
        });
        return out;
    }

private:
    // A blank answer is named, so that it is not an empty label among the others.
    static QString labelOf(const TextPool& texts, TextId id) {
        const QString text = texts.string(id);
        return text.trimmed().isEmpty() ? QStringLiteral("(no answer)") : text;
    }
    std::vector<std::pair<TextId, qsizetype>> few_;
    QHash<TextId, qsizetype> many_;
};

// The attempts by time, as `isEarlierAttempt` orders them, ties in the order they came.
void sortByTime(Attempts& attempts) {
    // Attempts appended to a file one after the other mostly are in time order already.
    if (std::is_sorted(attempts.begin(), attempts.end(), isEarlierAttempt)) return;
    struct Key {
        bool timed;
        qint64 time;
        qint32 order;
        size_t index;
    };
    std::vector<Key> keys;
    keys.reserve(attempts.size());
    for (size_t i = 0; i < attempts.size(); ++i) {
        const Attempt& a = attempts[i];
        keys.push_back({a.timed, a.time, a.order, i});
    }
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.timed != b.timed) return a.timed;
        if (a.timed && a.time != b.time) return a.time < b.time;
        if (a.order != b.order) return a.order < b.order;
        return a.index < b.index;
    });
    Attempts sorted;
    for (const Key& k : keys) sorted.push_back(std::move(attempts[k.index]));
    attempts.swap(sorted);
}

struct QuestionTally {
    TextId key = NoText;
    QuestionFigures figures;
    WrongChoices wrongChoices;
    qint32 lastAttempt = -1;
    qsizetype attempts = 0;                    // distinct attempts that answered it
    std::map<qsizetype, qsizetype> positions;  // asking positions, each with its count
    qint32 firstMet = 0;                       // its place among the tallies
};

// The tally of each place of each version of the test's questions, made on first use.
class Places {
public:
    Places(const AttemptStore& store, std::vector<QuestionTally>& tallies)
        : store_(store), tallies_(tallies) {}

    const std::vector<qint32>& of(qint32 version) {
        auto found = places_.find(version);
        if (found != places_.end()) return found->second;
        std::vector<qint32> places(size_t(store_.versionSize(version)), -1);
        for (size_t p = 0; p < places.size(); ++p) {
            const TextId key = store_.keyAt(version, qsizetype(p));
            if (key == NoText) continue;
            const auto known = index_.constFind(key);
            if (known != index_.cend()) {
                places[p] = *known;
                continue;
            }
            places[p] = qint32(tallies_.size());
            index_.insert(key, places[p]);
            tallies_.emplace_back();
            tallies_.back().key = key;
            tallies_.back().firstMet = places[p];
        }
        return places_.emplace(version, std::move(places)).first->second;
    }
    std::unordered_map<qint32, std::vector<qint32>>& all() { return places_; }

private:
    const AttemptStore& store_;
    std::vector<QuestionTally>& tallies_;
    QHash<TextId, qint32> index_;
    std::unordered_map<qint32, std::vector<qint32>> places_;
};

// Calls `f(attempt index, tally, right)` for each attempt's first answer to each of its
// questions whose tally is known: a question asked twice in one attempt counts as its first
// answer.
template <typename F>
void forEachFirstAnswer(const TestSummary& test, size_t tallies, F f) {
    std::vector<qint32> last(tallies, -1);
    for (size_t ai = 0; ai < test.attempts.size(); ++ai) {
        const Attempt& a = test.attempts[ai];
        const std::vector<qint32>& places = test.places.at(a.version);
        for (qsizetype i = 0; i < a.questionCount(); ++i) {
            const qint32 t = places[size_t(a.placeOf(i))];
            if (t < 0 || last[size_t(t)] == qint32(ai)) continue;
            last[size_t(t)] = qint32(ai);
            f(ai, size_t(t), a.correctAt(i));
        }
    }
}

// The tallies of the test's questions, and the places of its versions' questions in them.
std::vector<QuestionTally> tallyQuestions(TestSummary& test) {
    std::vector<QuestionTally> tallies;
    Places places(*test.store, tallies);
    const TextPool& texts = test.store->texts();
    for (size_t ai = 0; ai < test.attempts.size(); ++ai) {
        const Attempt& a = test.attempts[ai];
        const std::vector<qint32>& placesOf = places.of(a.version);
        for (qsizetype i = 0; i < a.questionCount(); ++i) {
            const qint32 at = placesOf[size_t(a.placeOf(i))];
            if (at < 0) {
                ++test.unknownQuestions;
                continue;
            }
            const AnsweredQuestion q = a.question(i);
            QuestionTally& t = tallies[size_t(at)];
            ++t.positions[i];
            QuestionFigures& f = t.figures;
            if (f.asked == 0) {
                f.key = texts.string(q.key);
                f.fluid = f.key;
            }
            if (f.shown.isEmpty() && q.stationarySize >= 0) {
                f.stationary = f.key.left(q.stationarySize);
                f.fluid = f.key.mid(q.stationarySize + 1);
                f.shown = (f.stationary + QLatin1Char(' ') + f.fluid).trimmed();
            }
            if (f.correctAnswer.isEmpty() && q.correctAnswer != NoText) {
                f.correctAnswer = texts.string(q.correctAnswer);
            }
            ++f.asked;
            if (t.lastAttempt != qint32(ai)) {
                t.lastAttempt = qint32(ai);
                ++t.attempts;
            }
            if (q.correct) {
                ++f.right;
            } else if (q.chosen != NoText) {
                t.wrongChoices.add(q.chosen);
            }
        }
    }
    test.places = std::move(places.all());
    return tallies;
}

// KR-20 over the questions every attempt answered.
void reliability(TestSummary& test, const std::vector<QuestionTally>& tallies) {
    TestFigures& f = test.figures;
    const qsizetype n = qsizetype(test.attempts.size());
    std::vector<qint32> common(tallies.size(), -1);
    for (size_t i = 0; i < tallies.size(); ++i) {
        if (tallies[i].attempts == n) common[i] = qint32(f.commonQuestions++);
    }
    if (f.commonQuestions < 2 || n < 2) return;
    std::vector<double> rights(size_t(f.commonQuestions), 0.0);
    std::vector<double> totals(size_t(n), 0.0);
    forEachFirstAnswer(test, tallies.size(), [&](size_t ai, size_t t, bool right) {
        if (common[t] < 0 || !right) return;
        totals[ai] += 1.0;
        rights[size_t(common[t])] += 1.0;
    });
    f.kr20 = kuderRichardson20(rights, totals);
}

// Discrimination and item-total correlation of each question.
void itemFigures(TestSummary& test, std::vector<QuestionTally>& tallies,
                 const std::vector<double>& percents) {
    const size_t n = test.attempts.size();
    std::vector<double> rights(n), others(n);
    for (size_t ai = 0; ai < n; ++ai) {
        rights[ai] = double(test.attempts[ai].correctCount());
        others[ai] = double(test.attempts[ai].questionCount() - 1);
    }
    const std::vector<double> upper = groupWeights(percents, true);
    const std::vector<double> lower = groupWeights(percents, false);
    struct Sums {
        double upAll = 0, upRight = 0, lowAll = 0, lowRight = 0;
        // Right or wrong here (x) and the share right on the attempt's other questions (y).
        double count = 0, x = 0, y = 0, xx = 0, yy = 0, xy = 0;
    };
    std::vector<Sums> sums(tallies.size());
    // The share right on the other questions, or nothing where the attempt has no other.
    const auto rest = [&](size_t ai, bool right) {
        return others[ai] > 0 ? std::optional<double>((rights[ai] - (right ? 1 : 0)) / others[ai])
                              : std::nullopt;
    };
    forEachFirstAnswer(test, tallies.size(), [&](size_t ai, size_t t, bool right) {
        Sums& s = sums[t];
        s.upAll += upper[ai];
        s.lowAll += lower[ai];
        if (right) {
            s.upRight += upper[ai];
            s.lowRight += lower[ai];
        }
        if (const auto y = rest(ai, right)) {
            s.count += 1;
            s.x += right ? 1.0 : 0.0;
            s.y += *y;
        }
    });
    // The item-total correlation from the deviations from the means, as `correlation` works
    // it out.
    forEachFirstAnswer(test, tallies.size(), [&](size_t ai, size_t t, bool right) {
        Sums& s = sums[t];
        const auto y = rest(ai, right);
        if (!y) return;
        const double dx = (right ? 1.0 : 0.0) - s.x / s.count, dy = *y - s.y / s.count;
        s.xx += dx * dx;
        s.yy += dy * dy;
        s.xy += dx * dy;
    });
    for (size_t t = 0; t < tallies.size(); ++t) {
        const Sums& s = sums[t];
        QuestionFigures& f = tallies[t].figures;
        if (s.upAll > 0 && s.lowAll > 0) {
            f.discrimination = s.upRight / s.upAll - s.lowRight / s.lowAll;
        }
        f.itemTotal = correlationOfSums(s.count, s.xx, s.yy, s.xy);
    }
}

// The test's figures, and discrimination and item-total correlation of each question.
void analyse(TestSummary& test, std::vector<QuestionTally>& tallies) {
    std::vector<double> percents;
    percents.reserve(test.attempts.size());
    // Exact shares: a percent cut to two decimals would move the mean, the median and the
    // deviation off what the answers give.
    for (const Attempt& a : test.attempts) percents.push_back(exactPercent(a));
    TestFigures& f = test.figures;
    QSet<TextId> students;
    for (const Attempt& a : test.attempts) students.insert(a.studentId());
    f.students = students.size();
    f.mean = mean(percents);
    f.median = median(percents);
    f.sd = sampleDeviation(percents);
    if (!percents.empty()) {
        f.lowest = *std::min_element(percents.begin(), percents.end());
        f.highest = *std::max_element(percents.begin(), percents.end());
    }
    reliability(test, tallies);
    f.kr20Gap = f.kr20                     ? Kr20Gap::None
                : test.attempts.size() < 2 ? Kr20Gap::FewAttempts
                : f.commonQuestions < 2    ? Kr20Gap::FewCommonQuestions
                                           : Kr20Gap::NoVariance;
    if (f.kr20 && f.sd) f.sem = *f.sd * std::sqrt(std::max(0.0, 1.0 - *f.kr20));
    if (test.attempts.size() >= 2) itemFigures(test, tallies, percents);
}

// Each question's position in the test: attempts in order all ask a question at its place in
// the test, and attempts in random order spread it over every place.
void positionQuestions(std::vector<QuestionTally>& tallies) {
    std::vector<std::pair<qsizetype, qint32>> keys;
    keys.reserve(tallies.size());
    for (const QuestionTally& t : tallies) {
        qsizetype most = -1, count = 0;
        for (const auto& [position, n] : t.positions) {
            if (n > count) {
                most = position;
                count = n;
            }
        }
        keys.emplace_back(most, t.firstMet);
    }
    std::vector<qint32> order(tallies.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](qint32 a, qint32 b) { return keys[size_t(a)] < keys[size_t(b)]; });
    for (size_t i = 0; i < order.size(); ++i) {
        tallies[size_t(order[i])].figures.position = qsizetype(i) + 1;
    }
}

void questionFigures(TestSummary& test) {
    std::vector<QuestionTally> tallies = tallyQuestions(test);
    analyse(test, tallies);
    std::vector<qint32> order(tallies.size());
    std::iota(order.begin(), order.end(), 0);
    positionQuestions(tallies);
    for (QuestionTally& t : tallies) {
        QuestionFigures& f = t.figures;
        if (f.shown.isEmpty()) f.shown = f.key.trimmed();
        f.wrongChoices = t.wrongChoices.sorted(test.store->texts());
        if (!f.wrongChoices.empty()) {
            f.mostPickedWrong = f.wrongChoices.front().first;
            f.mostPickedWrongCount = f.wrongChoices.front().second;
        }
    }
    std::sort(order.begin(), order.end(), [&](qint32 ia, qint32 ib) {
        const QuestionFigures& a = tallies[size_t(ia)].figures;
        const QuestionFigures& b = tallies[size_t(ib)].figures;
        // Compared as fractions, so equal shares are equal.
        const qint64 l = qint64(a.right) * b.asked, r = qint64(b.right) * a.asked;
        if (l != r) return l < r;
        if (a.asked != b.asked) return a.asked > b.asked;
        if (a.shown != b.shown) return a.shown < b.shown;
        return ia < ib;
    });
    std::vector<qint32> sortedPlace(tallies.size());
    test.questions.clear();
    test.questions.reserve(tallies.size());
    for (size_t i = 0; i < order.size(); ++i) {
        sortedPlace[size_t(order[i])] = qint32(i);
        test.questions.push_back(std::move(tallies[size_t(order[i])].figures));
    }
    for (auto& [version, places] : test.places) {
        for (qint32& at : places) {
            if (at >= 0) at = sortedPlace[size_t(at)];
        }
    }
}

}  // namespace

double attemptPercent(const Attempt& attempt) {
    return scorePercent(attempt.correctCount(), attempt.questionCount());
}

double exactPercent(const Attempt& attempt) {
    const qsizetype asked = attempt.questionCount();
    return asked > 0 ? 100.0 * double(attempt.correctCount()) / double(asked) : 0.0;
}

double roundedPercent(double part, double whole) {
    // Rounds in hundredths of a percent: 2 of 3 gives 6666.67, rounded to 6667, hence 66.67.
    return whole > 0 ? std::round(part * 10000.0 / whole) / 100.0 : 0.0;
}

double QuestionFigures::percentRight() const {
    return roundedPercent(double(right), double(asked));
}

int scoreBand(double percent) {
    // 100 percent would make band 10, so it is put into band 9 with the nineties.
    return std::clamp(int(percent / 10.0), 0, 9);
}

double TestSummary::averagePercent() const {
    if (attempts.empty()) return 0.0;
    double sum = 0.0;
    for (const Attempt& a : attempts) sum += exactPercent(a);
    return roundedPercent(sum, 100.0 * double(attempts.size()));
}

namespace {

// Ids compare only within one store: attempts of several readings are put into one.
std::shared_ptr<const AttemptStore> oneStore(Attempts& attempts) {
    const std::shared_ptr<const AttemptStore> first = attempts.front().store;
    const bool shared = std::all_of(attempts.begin(), attempts.end(),
                                    [&](const Attempt& a) { return a.store == first; });
    if (shared) return first;
    auto store = std::make_shared<AttemptStore>();
    TextPool& texts = store->texts();
    std::vector<AnsweredQuestion> answers;
    for (Attempt& a : attempts) {
        const auto move = [&](TextId id) {
            return id == NoText ? NoText : texts.add(a.textOf(id));
        };
        answers.clear();
        for (qsizetype i = 0; i < a.questionCount(); ++i) {
            AnsweredQuestion q = a.question(i);
            q.key = move(q.key);
            q.chosen = move(q.chosen);
            q.correctAnswer = move(q.correctAnswer);
            answers.push_back(q);
        }
        if (!a.timed) a.time = move(TextId(a.time));
        const TextId title = move(a.store->titleOf(a.version));
        const TextId file = move(a.store->fileOf(a.version));
        const TextId student = move(a.studentId());
        const AttemptStore::Placed placed = store->add(title, file, student, answers);
        a.store = store;
        a.version = placed.version;
        a.answersAt = placed.at;
        a.reordered = placed.reordered;
    }
    return store;
}

}  // namespace

std::vector<TestSummary> summarise(Attempts attempts) {
    if (attempts.empty()) return {};
    const std::shared_ptr<const AttemptStore> store = oneStore(attempts);
    // The tests in order of their titles, each made once in its place: a summary moved would
    // make its list of attempts anew.
    std::map<QString, TextId> titles;
    TextId seen = NoText;
    for (const Attempt& a : attempts) {
        if (a.titleId() == seen) continue;
        seen = a.titleId();
        titles[a.title()] = seen;
    }
    std::vector<TestSummary> out(titles.size());
    QHash<TextId, size_t> place;
    for (const auto& [title, id] : titles) {
        TestSummary& t = out[size_t(place.size())];
        t.title = title;
        t.store = store;
        place.insert(id, size_t(place.size()));
    }
    // Each attempt is taken from the front of the list as it goes into its test, so the list
    // gives its memory back meanwhile; attempts read one after the other are mostly at one
    // test.
    TestSummary* last = nullptr;
    TextId lastTitle = NoText;
    while (!attempts.empty()) {
        const Attempt& a = attempts.front();
        if (!last || lastTitle != a.titleId()) {
            lastTitle = a.titleId();
            last = &out[place.value(lastTitle)];
        }
        last->attempts.push_back(std::move(attempts.front()));
        attempts.pop_front();
    }
    for (TestSummary& t : out) {
        sortByTime(t.attempts);
        questionFigures(t);
        for (const Attempt& a : t.attempts) ++t.distribution[scoreBand(attemptPercent(a))];
    }
    return out;
}

}  // namespace velmora
