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

// The attempts by time, as `isEarlierAttempt` orders them. Valid times compare as their
// milliseconds since the epoch, which are worked out once for each attempt rather than at each
// comparison.
void sortByTime(std::vector<Attempt>& attempts) {
    const bool allValid = std::all_of(attempts.begin(), attempts.end(), [](const Attempt& a) {
        return !a.when || a.when->isValid();
    });
    if (!allValid) {
        std::stable_sort(attempts.begin(), attempts.end(), isEarlierAttempt);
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
    TextId key = NoText;
    QuestionFigures figures;
    WrongChoices wrongChoices;
    qint32 lastAttempt = -1;
    qsizetype attempts = 0;                         // distinct attempts that answered it
    std::vector<std::pair<qint32, bool>> answered;  // by attempt, with right or wrong
    std::map<qsizetype, qsizetype> positions;       // asking positions, each with its count
    qint32 firstMet = 0;                            // its place among the tallies
};

// The tallies of the test's questions, and the place of each question of each attempt in
// them.
std::vector<QuestionTally> tallyQuestions(const std::vector<Attempt>& attempts,
                                          std::vector<std::vector<qint32>>& places,
                                          qsizetype& unknown) {
    std::vector<QuestionTally> tallies;
    QHash<TextId, qint32> index;
    // The tally of the question at each place of the attempt before: attempts at one test
    // mostly ask the same questions in the same order, which then need no hashing.
    std::vector<qint32> byPlace;
    places.assign(attempts.size(), {});
    for (size_t ai = 0; ai < attempts.size(); ++ai) {
        const Attempt& a = attempts[ai];
        std::vector<qint32>& placesOf = places[ai];
        placesOf.assign(a.questions.size(), -1);
        if (byPlace.size() < a.questions.size()) byPlace.resize(a.questions.size(), -1);
        for (size_t place = 0; place < a.questions.size(); ++place) {
            const AnsweredQuestion& q = a.questions[place];
            if (q.key == NoText) {
                ++unknown;
                continue;
            }
            qint32& at = byPlace[place];
            if (at < 0 || tallies[size_t(at)].key != q.key) {
                const auto found = index.constFind(q.key);
                if (found != index.cend()) {
                    at = *found;
                } else {
                    at = qint32(tallies.size());
                    index.insert(q.key, at);
                    tallies.emplace_back();
                    tallies.back().key = q.key;
                    tallies.back().firstMet = at;
                }
            }
            placesOf[place] = at;
            QuestionTally& t = tallies[size_t(at)];
            ++t.positions[qsizetype(place)];
            QuestionFigures& f = t.figures;
            if (f.asked == 0) {
                f.key = a.texts->string(q.key);
                f.fluid = f.key;
            }
            if (f.shown.isEmpty() && q.stationarySize >= 0) {
                f.stationary = f.key.left(q.stationarySize);
                f.fluid = f.key.mid(q.stationarySize + 1);
                f.shown = (f.stationary + QLatin1Char(' ') + f.fluid).trimmed();
            }
            if (f.correctAnswer.isEmpty() && q.correctAnswer != NoText) {
                f.correctAnswer = a.texts->string(q.correctAnswer);
            }
            ++f.asked;
            if (t.lastAttempt != qint32(ai)) {
                t.lastAttempt = qint32(ai);
                ++t.attempts;
                t.answered.emplace_back(qint32(ai), q.correct);
            }
            if (q.correct) {
                ++f.right;
            } else if (q.chosen != NoText) {
                t.wrongChoices.add(q.chosen);
            }
        }
    }
    return tallies;
}

// The figures of the attempts' percents: students, mean, median, spread, lowest and highest.
void percentFigures(TestFigures& f, const std::vector<Attempt>& attempts,
                    const std::vector<double>& percents) {
    QSet<QString> students;
    for (const Attempt& a : attempts) students.insert(a.student);
    f.students = students.size();
    f.mean = mean(percents);
    f.median = median(percents);
    f.sd = sampleDeviation(percents);
    if (!percents.empty()) {
        f.lowest = *std::min_element(percents.begin(), percents.end());
        f.highest = *std::max_element(percents.begin(), percents.end());
    }
}

// KR-20 over the questions that every attempt answered (or why there is none), and the
// standard error it gives.
void reliability(TestFigures& f, qsizetype attempts, const std::vector<QuestionTally>& tallies) {
    std::vector<qint32> common(tallies.size(), -1);
    for (size_t i = 0; i < tallies.size(); ++i) {
        if (tallies[i].attempts == attempts) common[i] = qint32(f.commonQuestions++);
    }
    if (f.commonQuestions >= 2 && attempts >= 2) {
        std::vector<std::vector<bool>> rows(size_t(attempts),
                                            std::vector<bool>(size_t(f.commonQuestions), false));
        for (size_t i = 0; i < tallies.size(); ++i) {
            if (common[i] < 0) continue;
            for (const auto& [attempt, right] : tallies[i].answered) {
                rows[size_t(attempt)][size_t(common[i])] = right;
            }
        }
        f.kr20 = kuderRichardson20(rows);
    }
    f.kr20Gap = f.kr20                  ? Kr20Gap::None
                : attempts < 2          ? Kr20Gap::FewAttempts
                : f.commonQuestions < 2 ? Kr20Gap::FewCommonQuestions
                                        : Kr20Gap::NoVariance;
    if (f.kr20 && f.sd) f.sem = *f.sd * std::sqrt(std::max(0.0, 1.0 - *f.kr20));
}

// Each question's discrimination between the upper and the lower group, and its correlation
// with the share right on the attempt's other questions.
void itemFigures(const std::vector<Attempt>& attempts, const std::vector<double>& percents,
                 std::vector<QuestionTally>& tallies) {
    std::vector<qsizetype> rights;
    rights.reserve(attempts.size());
    for (const Attempt& a : attempts) rights.push_back(a.correctCount());
    const std::vector<double> upper = groupWeights(percents, true);
    const std::vector<double> lower = groupWeights(percents, false);
    for (QuestionTally& t : tallies) {
        const auto high = groupFacility(t.answered, upper);
        const auto low = groupFacility(t.answered, lower);
        if (high && low) t.figures.discrimination = *high - *low;
        std::vector<double> item, rest;
        for (const auto& [attempt, right] : t.answered) {
            const Attempt& a = attempts[size_t(attempt)];
            const qsizetype others = qsizetype(a.questions.size()) - 1;
            if (others <= 0) continue;
            item.push_back(right ? 1.0 : 0.0);
            rest.push_back(double(rights[size_t(attempt)] - (right ? 1 : 0)) / double(others));
        }
        t.figures.itemTotal = correlation(item, rest);
    }
}

// Discrimination and item-total correlation of each question, and the test's figures.
void analyse(TestSummary& test, std::vector<QuestionTally>& tallies) {
    const std::vector<Attempt>& attempts = test.attempts;
    // Exact shares: a percent cut to two decimals would move the mean, the median and the
    // deviation off what the answers give.
    std::vector<double> percents;
    percents.reserve(attempts.size());
    for (const Attempt& a : attempts) percents.push_back(exactPercent(a));
    percentFigures(test.figures, attempts, percents);
    reliability(test.figures, qsizetype(attempts.size()), tallies);
    if (attempts.size() >= 2) itemFigures(attempts, percents, tallies);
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
    std::vector<std::vector<qint32>> places;
    std::vector<QuestionTally> tallies =
        tallyQuestions(test.attempts, places, test.unknownQuestions);
    analyse(test, tallies);
    std::vector<qint32> order(tallies.size());
    std::iota(order.begin(), order.end(), 0);
    positionQuestions(tallies);
    for (QuestionTally& t : tallies) {
        QuestionFigures& f = t.figures;
        if (f.shown.isEmpty()) f.shown = f.key.trimmed();
        if (!test.attempts.empty()) f.wrongChoices = t.wrongChoices.sorted(*test.attempts[0].texts);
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
    for (std::vector<qint32>& p : places) {
        for (qint32& at : p) {
            if (at >= 0) at = sortedPlace[size_t(at)];
        }
    }
    test.places = std::move(places);
}

}  // namespace

double attemptPercent(const Attempt& attempt) {
    return scorePercent(attempt.correctCount(), qsizetype(attempt.questions.size()));
}

double exactPercent(const Attempt& attempt) {
    const auto asked = qsizetype(attempt.questions.size());
    return asked > 0 ? 100.0 * double(attempt.correctCount()) / double(asked) : 0.0;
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
    for (const Attempt& a : attempts) sum += exactPercent(a);
    return roundedPercent(sum, 100.0 * double(attempts.size()));
}

namespace {

// Ids of texts compare only within one pool: attempts from several readings are given one.
void sharePool(std::vector<Attempt>& attempts) {
    const bool shared = std::all_of(attempts.begin(), attempts.end(), [&](const Attempt& a) {
        return a.texts == attempts.front().texts;
    });
    if (shared) return;
    auto pool = std::make_shared<TextPool>();
    for (Attempt& a : attempts) {
        const auto move = [&](TextId& id) {
            if (id != NoText) id = pool->add(a.textOf(id));
        };
        for (AnsweredQuestion& q : a.questions) {
            move(q.key);
            move(q.chosen);
            move(q.correctAnswer);
        }
        a.texts = pool;
    }
}

}  // namespace

std::vector<TestSummary> summarise(std::vector<Attempt> attempts) {
    if (!attempts.empty()) sharePool(attempts);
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
        questionFigures(t);
        for (const Attempt& a : t.attempts) ++t.distribution[scoreBand(attemptPercent(a))];
        out.push_back(std::move(t));
    }
    return out;
}

}  // namespace velmora
