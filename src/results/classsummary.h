// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/attempt.h"

#include <QString>

#include <array>
#include <vector>

namespace velmora {

// How the class did on one question of a test.
struct QuestionFigures {
    QString key;    // stationary and fluid part joined by a comma
    QString shown;  // the question as the student saw it
    qsizetype asked = 0;
    qsizetype right = 0;
    // The wrong answer chosen most often (ties: the first in text order), and how often; empty
    // when nobody answered it wrongly, or no wrong answer's text is known.
    QString mostPickedWrong;
    qsizetype mostPickedWrongCount = 0;

    // Share answered right in percent, rounded to two decimals.
    double percentRight() const;
};

// The attempts at one test (by its title) and what they show.
struct TestSummary {
    QString title;
    std::vector<Attempt> attempts;  // by time; stamps that cannot be read come last
    // Hardest first: by share right, then by the number of attempts, then by text.
    std::vector<QuestionFigures> questions;
    // Attempts per score band of ten percent: 0-9.99, 10-19.99, ..., 90-100.
    std::array<qsizetype, 10> distribution{};
    // Question lines that count for the score only, their question being unknown.
    qsizetype unknownQuestions = 0;

    // The average of the attempts' percents, rounded to two decimals.
    double averagePercent() const;
};

// The score of an attempt in percent, cut to two decimals as the program works it out.
double attemptPercent(const Attempt& attempt);

// part / whole in percent, rounded to two decimals; 0 for nothing.
double roundedPercent(double part, double whole);

// The score band of a percent, 0 to 9.
int scoreBand(double percent);

// The attempts grouped by test, the tests in order of their titles.
std::vector<TestSummary> summarise(std::vector<Attempt> attempts);

}  // namespace velmora
