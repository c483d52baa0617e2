// SPDX-License-Identifier: GPL-3.0-or-later
#include "takingrules/choicegeneration.h"

#include <cmath>

namespace velmora {

namespace {

using Choices = std::array<QString, ChoiceCount>;
using AnswerOf = std::function<QString(qsizetype)>;

// Places the right answer at a drawn position and fills the other three with wrong choices.
// generateSelections gathers each question's own wrong texts and hands them to selectionsFor,
// which puts in the answer first and then picks drawOthers or drawWithOwn. All draws come from the
// one generator passed through, so the order and number of draws decide every later question's
// choices.
qsizetype drawIndex(RandomSource& generator, qsizetype count) {
    return static_cast<qsizetype>(std::floor(generator.next() * double(count)));
}

// The draw of a question that has no own wrong answers.
void drawOthers(const AnswerOf& answerOf, qsizetype count, int right, Choices& choices,
                RandomSource& generator) {
    for (int n = 1; n <= ChoiceCount; ++n) {
        if (n == right) continue;
        QString& choice = choices[size_t(n - 1)];
        while (choice.isEmpty()) {
            const QString candidate = answerOf(drawIndex(generator, count));
            // Checked apart from the earlier choices because the right answer may sit further on:
            // with right 3 and n 2, choice 3 is compared here and choice 1 in the loop.
            bool differs = candidate != choices[size_t(right - 1)];
            for (int m = 1; m < n && differs; ++m) {
                if (m != right) differs = candidate != choices[size_t(m - 1)];
            }
            // An empty candidate leaves the choice empty, so it is never taken.
            choice = differs ? candidate : QString();
        }
    }
}

// The draw of a question with own wrong answers `wrong` (given ones only, all different).
void drawWithOwn(const AnswerOf& answerOf, qsizetype count, int right, QStringList wrong,
                 Choices& choices, RandomSource& generator) {
    const QString& answer = choices[size_t(right - 1)];
    while (wrong.size() < ChoiceCount - 1) {
        const QString candidate = answerOf(drawIndex(generator, count));
        if (!candidate.isEmpty() && candidate != answer && !wrong.contains(candidate)) {
            wrong << candidate;
        }
    }
    for (int n = 1; n <= ChoiceCount; ++n) {
        if (n == right) continue;
        // takeAt removes the text, so none is placed twice; with one left, index 0 is used without
        // spending a draw.
        const qsizetype pick = wrong.size() > 1 ? drawIndex(generator, wrong.size()) : 0;
        choices[size_t(n - 1)] = wrong.takeAt(pick);
    }
}

}  // namespace

Choices selectionsFor(qsizetype i, qsizetype count, const AnswerOf& answerOf, QStringList own,
                      RandomSource& generator) {
    Choices choices;
    // Positions count from 1 here: a draw of 0.6 gives floor(2.4) = 2, so position 3.
    const int right = 1 + static_cast<int>(std::floor(ChoiceCount * generator.next()));
    // Must come before either helper runs, since both compare candidates with this text.
    choices[size_t(right - 1)] = answerOf(i);
    if (own.isEmpty()) {
        drawOthers(answerOf, count, right, choices, generator);
    } else {
        drawWithOwn(answerOf, count, right, std::move(own), choices, generator);
    }
    return choices;
}

void generateSelections(const StringList& answers, qsizetype first, qsizetype last,
                        const std::array<StringList*, ChoiceCount>& lists, RandomSource& generator,
                        const OwnWrongLists* own) {
    const AnswerOf answerOf = [&answers](qsizetype c) { return answers.item(c); };
    for (qsizetype i = first; i <= last; ++i) {
        QStringList wrong;
        for (int w = 0; own && w < OwnWrongAnswerCount; ++w) {
            const QString text = (*own)[size_t(w)]->item(i);
            // Keeps the rule drawWithOwn relies on: a repeated text would count twice towards
            // three and be offered twice.
            if (!text.isEmpty() && !wrong.contains(text)) wrong << text;
        }
        // The count is last + 1, so wrong choices are drawn from items 0 to last even when first
        // is above 0.
        const Choices choices = selectionsFor(i, last + 1, answerOf, std::move(wrong), generator);
        for (int n = 0; n < ChoiceCount; ++n) lists[size_t(n)]->setItem(i, choices[size_t(n)]);
    }
}

}  // namespace velmora
