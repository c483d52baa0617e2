// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/attempt.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velmora {

// How the class did on one question of a test.
struct QuestionFigures {
    QString key;    // stationary and fluid part joined by a comma
    QString shown;  // the question as the student saw it, without spaces at its ends
    // Its position in the test, from 1: the asking position it had most often, as attempts
    // in order give it (ties to the earlier), questions of equal positions in the order they
    // were first met.
    qsizetype position = 0;
    // The two parts, where their boundary is known; otherwise the stationary part is empty
    // and the fluid part is the whole key.
    QString stationary, fluid;
    QString correctAnswer;  // the right answer, as the first attempt that tells it gives it
    qsizetype asked = 0;
    qsizetype right = 0;
    // Every wrong answer chosen with its count, most chosen first, ties in text order; only
    // the wrong answers whose text is known.
    std::vector<std::pair<QString, qsizetype>> wrongChoices;
    // The first of them, and its count; empty and 0 when there is none.
    QString mostPickedWrong;
    qsizetype mostPickedWrongCount = 0;
    // Share right of the upper 27 % of the attempts by score minus that of the lower 27 %;
    // nothing with fewer than two attempts, or where a group did not answer the question.
    std::optional<double> discrimination;
    // The correlation of right or wrong here with the share right on the attempt's other
    // questions; nothing where either does not vary.
    std::optional<double> itemTotal;

    // Share answered right in percent, rounded to two decimals.
    double percentRight() const;
    // Share answered right, 0 to 1.
    double facility() const { return asked > 0 ? double(right) / double(asked) : 0.0; }
};

// Why a test has no KR-20.
enum class Kr20Gap {
    None,                // it has one
    FewAttempts,         // fewer than two attempts
    FewCommonQuestions,  // fewer than two questions that every attempt was asked
    NoVariance,          // every attempt has the same score on those questions
};

// Figures of a test's scores over its attempts, in percent, each worked out from the exact
// share right of each attempt (right / asked) and rounded only when shown; nothing where not
// defined.
struct TestFigures {
    qsizetype students = 0;
    std::optional<double> mean, median, sd, lowest, highest;
    // Kuder-Richardson 20 over the questions every attempt answered, and the standard error
    // of measurement, SD x sqrt(1 - KR-20).
    std::optional<double> kr20, sem;
    qsizetype commonQuestions = 0;  // the questions KR-20 is worked out over
    Kr20Gap kr20Gap = Kr20Gap::None;
};

// The share of a test's attempts a student would score by guessing alone, in percent: one of
// the four choices.
inline constexpr double ChancePercent = 25.0;
// Fewer analysed attempts than this make figures that change much from one class to the next.
inline constexpr qsizetype FewAttempts = 20;

// The attempts at one test (by its title) and what they show.
struct TestSummary {
    QString title;
    std::shared_ptr<const AttemptStore> store;  // the texts and answers of the attempts
    Attempts attempts;                          // by time; stamps that cannot be read come last
    // Hardest first: by share right, then by the number of attempts, then by text.
    std::vector<QuestionFigures> questions;
    // Attempts per score band of ten percent: 0-9.99, 10-19.99, ..., 90-100.
    std::array<qsizetype, 10> distribution{};
    // Question lines that count for the score only, their question being unknown.
    qsizetype unknownQuestions = 0;
    TestFigures figures;

    // The average of the attempts' exact percents, rounded to two decimals.
    double averagePercent() const;
    // For each version of the test's questions in the store, the place in `questions` of each
    // of its questions (-1: unknown).
    std::unordered_map<qint32, std::vector<qint32>> places;
    // The place in `questions` of answer `i` of an attempt (-1: unknown).
    qint32 placeOf(const Attempt& a, qsizetype i) const {
        return places.at(a.version)[size_t(a.placeOf(i))];
    }
};

// The score of an attempt in percent, cut to two decimals as the program works it out and
// writes it into the results file.
double attemptPercent(const Attempt& attempt);
// The score of an attempt in percent, exactly: 100 x right / asked (0 for none asked).
double exactPercent(const Attempt& attempt);

// part / whole in percent, rounded to two decimals; 0 for nothing.
double roundedPercent(double part, double whole);

// The score band of a percent, 0 to 9.
int scoreBand(double percent);

// The attempts grouped by test, the tests in order of their titles. Attempts of several
// readings are first put into one store.
std::vector<TestSummary> summarise(Attempts attempts);

}  // namespace velmora
