// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/classsummary.h"

#include "taking/score.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

bool earlier(const Attempt& a, const Attempt& b) {
    if (a.when.has_value() != b.when.has_value()) return a.when.has_value();
    if (a.when && *a.when != *b.when) return *a.when < *b.when;
    return a.order < b.order;
}

struct QuestionTally {
    QuestionFigures figures;
    std::map<QString, qsizetype> wrongChoices;
};

std::vector<QuestionFigures> questionFigures(const std::vector<Attempt>& attempts,
                                             qsizetype& unknown) {
    std::map<QString, QuestionTally> tallies;
    for (const Attempt& a : attempts) {
        for (const AnsweredQuestion& q : a.questions) {
            if (!q.key) {
                ++unknown;
                continue;
            }
            auto [it, added] = tallies.try_emplace(*q.key);
            QuestionTally& t = it->second;
            if (added) t.figures.key = *q.key;
            if (t.figures.shown.isEmpty() && q.parts) {
                t.figures.shown = (*q.parts)[0] + QLatin1Char(' ') + (*q.parts)[1];
            }
            ++t.figures.asked;
            if (q.correct) {
                ++t.figures.right;
            } else if (q.chosen) {
                ++t.wrongChoices[*q.chosen];
            }
        }
    }
    std::vector<QuestionFigures> out;
    for (auto& [key, t] : tallies) {
        if (t.figures.shown.isEmpty()) t.figures.shown = key;
        for (const auto& [choice, count] : t.wrongChoices) {
            if (count > t.figures.mostPickedWrongCount) {
                t.figures.mostPickedWrong = choice;
                t.figures.mostPickedWrongCount = count;
            }
        }
        out.push_back(t.figures);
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
