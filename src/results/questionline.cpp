// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/questionline.h"

#include <array>

namespace velmora {

namespace {

constexpr int TextCount = 8;
// Beyond this many ways of joining, a line is left unread rather than tried for long, however
// much budget is left.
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

using Texts = std::array<QStringView, TextCount>;

bool offered(const Texts& t, QStringView answer) {
    for (int c = Choice1; c < TextCount; ++c) {
        if (t[c] == answer) return true;
    }
    return false;
}

// What the ways that fit agree on. Texts are views of the line, so two ways agree on a text
// when it begins and ends at the same places.
struct Agreement {
    int ways = 0;
    Texts first;
    bool partsAgree = true, keyAgrees = true, chosenAgrees = true, correctAgrees = true;

    static bool same(QStringView a, QStringView b) {
        return a.data() == b.data() && a.size() == b.size();
    }
    void add(const Texts& t) {
        if (ways++ == 0) {
            first = t;
            return;
        }
        if (!same(t[Stationary], first[Stationary])) partsAgree = false;
        if (!same(t[CorrectAnswer], first[CorrectAnswer])) correctAgrees = false;
        if (!same(t[Chosen], first[Chosen])) chosenAgrees = false;
        // Stationary and fluid part joined are the same text while only their boundary moves.
        if (t[Fluid].data() + t[Fluid].size() != first[Fluid].data() + first[Fluid].size()) {
            keyAgrees = false;
        }
    }
};

// The pieces from `first` to `last` as one text, the commas between them included.
QStringView joined(std::span<const QStringView> pieces, size_t first, size_t last) {
    const QChar* begin = pieces[first].data();
    return QStringView(begin, pieces[last].data() + pieces[last].size() - begin);
}

void tryJoins(std::span<const QStringView> pieces, size_t from, int text, Texts& texts,
              bool correct, Agreement& agreement) {
    if (text == TextCount - 1) {
        texts[text] = joined(pieces, from, pieces.size() - 1);
        if (offered(texts, texts[CorrectAnswer]) && offered(texts, texts[Chosen])) {
            agreement.add(texts);
        }
        return;
    }
    // Once both answers are set, a way whose answers disagree with the result cannot fit,
    // whatever the choices.
    if (text == Choice1 && (texts[Chosen] == texts[CorrectAnswer]) != correct) return;
    // Each remaining text needs at least one piece.
    const size_t last = pieces.size() - (TextCount - text);
    for (size_t end = from; end <= last; ++end) {
        texts[text] = joined(pieces, from, end);
        tryJoins(pieces, end + 1, text + 1, texts, correct, agreement);
    }
}

}  // namespace

bool JoinBudget::take(qint64 ways) {
    if (ways > left_) return false;
    left_ -= ways;
    spent_ += ways;
    return true;
}

QuestionTexts readQuestionTexts(std::span<const QStringView> pieces, bool correct,
                                JoinBudget& budget) {
    QuestionTexts out;
    if (pieces.size() < TextCount) return out;
    const auto key = [](QStringView stationary, QStringView fluid) {
        return QStringView(stationary.data(), fluid.data() + fluid.size() - stationary.data());
    };
    if (pieces.size() == TextCount) {
        // The usual line: one way only, every text known.
        out.key = key(pieces[Stationary], pieces[Fluid]);
        out.stationarySize = pieces[Stationary].size();
        out.chosen = pieces[Chosen];
        out.correctAnswer = pieces[CorrectAnswer];
        return out;
    }
    const qint64 ways = waysToJoin(qsizetype(pieces.size()));
    if (ways > MostWays || !budget.take(ways)) {
        out.overBudget = true;
        return out;
    }
    Agreement agreement;
    Texts t;
    tryJoins(pieces, 0, 0, t, correct, agreement);
    if (agreement.ways == 0) return out;
    const Texts& f = agreement.first;
    if (agreement.keyAgrees) {
        out.key = key(f[Stationary], f[Fluid]);
        if (agreement.partsAgree) out.stationarySize = f[Stationary].size();
    }
    if (agreement.chosenAgrees) out.chosen = f[Chosen];
    if (agreement.correctAgrees) out.correctAnswer = f[CorrectAnswer];
    return out;
}

}  // namespace velmora
