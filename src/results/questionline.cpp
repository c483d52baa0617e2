// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/questionline.h"

#include <array>

namespace {

constexpr int TextCount = 8;
// Beyond this many ways of joining, a line is left unread rather than tried for long.
constexpr qint64 MostWays = 100000;

enum Text { Stationary, Fluid, CorrectAnswer, Chosen, Choice1 };

qint64 waysToJoin(qsizetype pieces) {
    // Choosing 7 of the pieces - 1 gaps as the boundaries between the eight texts.
    qint64 ways = 1;
    for (int i = 1; i <= TextCount - 1; ++i) {
        ways = ways * (pieces - TextCount + i) / i;
        if (ways > MostWays) return ways;
    }
    return ways;
}

using Texts = std::array<QString, TextCount>;

bool fits(const Texts& t, bool correct) {
    const auto offered = [&](const QString& answer) {
        for (int c = Choice1; c < TextCount; ++c) {
            if (t[c] == answer) return true;
        }
        return false;
    };
    return offered(t[CorrectAnswer]) && offered(t[Chosen]) &&
           (t[Chosen] == t[CorrectAnswer]) == correct;
}

// What the ways that fit agree on.
struct Agreement {
    int ways = 0;
    Texts first;
    bool partsAgree = true, keyAgrees = true, chosenAgrees = true, correctAgrees = true;

    void add(const Texts& t) {
        if (ways++ == 0) {
            first = t;
            return;
        }
        if (t[Stationary] != first[Stationary]) partsAgree = false;
        if (t[CorrectAnswer] != first[CorrectAnswer]) correctAgrees = false;
        if (t[Chosen] != first[Chosen]) chosenAgrees = false;
        // Stationary and fluid parts joined by a comma are the same text whenever only their
        // boundary moves; the key differs once the fluid part ends elsewhere.
        if (t[Stationary].size() + t[Fluid].size() !=
            first[Stationary].size() + first[Fluid].size()) {
            keyAgrees = false;
        }
    }
};

void tryJoins(const QStringList& pieces, qsizetype from, int text, Texts& texts, bool correct,
              Agreement& agreement) {
    const qsizetype left = pieces.size() - from;
    if (text == TextCount - 1) {
        texts[text] = pieces.mid(from).join(QLatin1Char(','));
        if (fits(texts, correct)) agreement.add(texts);
        return;
    }
    // Each remaining text needs at least one piece.
    const qsizetype most = left - (TextCount - 1 - text);
    QString joined;
    for (qsizetype n = 1; n <= most; ++n) {
        if (n > 1) joined += QLatin1Char(',');
        joined += pieces[from + n - 1];
        texts[text] = joined;
        tryJoins(pieces, from + n, text + 1, texts, correct, agreement);
    }
}

}  // namespace

bool readQuestionTexts(const QStringList& pieces, AnsweredQuestion& q) {
    if (pieces.size() < TextCount) return false;
    Agreement agreement;
    if (pieces.size() == TextCount) {
        Texts t;
        for (int i = 0; i < TextCount; ++i) t[i] = pieces[i];
        agreement.add(t);
    } else if (waysToJoin(pieces.size()) <= MostWays) {
        Texts t;
        tryJoins(pieces, 0, 0, t, q.correct, agreement);
    }
    if (agreement.ways == 0) return false;
    const Texts& t = agreement.first;
    if (agreement.keyAgrees) q.key = t[Stationary] + QLatin1Char(',') + t[Fluid];
    if (agreement.keyAgrees && agreement.partsAgree) q.parts = {{t[Stationary], t[Fluid]}};
    if (agreement.chosenAgrees) q.chosen = t[Chosen];
    if (agreement.correctAgrees) q.correctAnswer = t[CorrectAnswer];
    return q.key && q.chosen && q.correctAnswer;
}
