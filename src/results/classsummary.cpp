// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/classsummary.h"

#include "taking/score.h"

#include <QHash>
#include <algorithm>
#include <cmath>

#include <map>

namespace velmora {

namespace {

bool earlier(const Attempt& a, const Attempt& b) {
    if (a.when.has_value() != b.when.has_value()) return a.when.has_value();
    if (a.when && *a.when != *b.when) return *a.when < *b.when;
    return a.order < b.order;
}

struct QuestionTally {
    QuestionFigures figures;
    QHash<QStringView, qsizetype> wrongChoices;
};

std::vector<QuestionFigures> questionFigures(const std::vector<Attempt>& attempts,
                                             qsizetype& unknown) {
    // Keyed by views of the attempts' texts, which outlive the tally.
    QHash<QStringView, QuestionTally> tallies;
    for (const Attempt& a : attempts) {
        for (const AnsweredQuestion& q : a.questions) {
            if (!q.key.known()) {
                ++unknown;
                continue;
            }
            const QStringView key = a.textOf(q.key);
            QuestionTally& t = tallies[key];
            if (t.figures.asked == 0) t.figures.key = key.toString();
            if (t.figures.shown.isEmpty() && q.stationarySize >= 0) {
                t.figures.shown = key.toString();
                t.figures.shown[q.stationarySize] = QLatin1Char(' ');
            }
            ++t.figures.asked;
            if (q.correct) {
                ++t.figures.right;
            } else if (q.chosen.known()) {
                ++t.wrongChoices[a.textOf(q.chosen)];
            }
        }
    }
    std::vector<QuestionFigures> out;
    for (QuestionTally& t : tallies) {
        if (t.figures.shown.isEmpty()) t.figures.shown = t.figures.key;
        QStringView most;
        qsizetype mostCount = 0;
        for (auto it = t.wrongChoices.cbegin(); it != t.wrongChoices.cend(); ++it) {
            if (it.value() > mostCount || (it.value() == mostCount && it.key() < most)) {
                most = it.key();
                mostCount = it.value();
            }
        }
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
    for (Attempt& a : attempts) {
        TestSummary& t = tests[a.title];
        t.title = a.title;
        t.attempts.push_back(std::move(a));
    }
    std::vector<TestSummary> out;
    for (auto& [title, t] : tests) {
        std::stable_sort(t.attempts.begin(), t.attempts.end(), earlier);
        t.questions = questionFigures(t.attempts, t.unknownQuestions);
        for (const Attempt& a : t.attempts) ++t.distribution[scoreBand(attemptPercent(a))];
        out.push_back(std::move(t));
    }
    return out;
}

}  // namespace velmora
