// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/questionline.h"

#include <array>
#include <span>

namespace velmora {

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

using Texts = std::array<QStringView, TextCount>;

bool fits(const Texts& t, bool correct) {
    const auto offered = [&](QStringView answer) {
        for (int c = Choice1; c < TextCount; ++c) {
            if (t[c] == answer) return true;
        }
        return false;
    };
    return offered(t[CorrectAnswer]) && offered(t[Chosen]) &&
           (t[Chosen] == t[CorrectAnswer]) == correct;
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
        if (fits(texts, correct)) agreement.add(texts);
        return;
    }
    // Each remaining text needs at least one piece.
    const size_t last = pieces.size() - (TextCount - text);
    for (size_t end = from; end <= last; ++end) {
        texts[text] = joined(pieces, from, end);
        tryJoins(pieces, end + 1, text + 1, texts, correct, agreement);
    }
}

TextSpan spanOf(QStringView text, QStringView part) {
    return {part.data() - text.data(), part.size()};
}

}  // namespace

bool readQuestionTexts(QStringView text, const std::vector<QStringView>& pieces,
                       AnsweredQuestion& question) {
    return readQuestionTexts(text, std::span<const QStringView>(pieces), question);
}

bool readQuestionTexts(QStringView text, std::span<const QStringView> pieces, AnsweredQuestion& q) {
    if (pieces.size() < TextCount) return false;
    if (pieces.size() == TextCount) {
        // The usual line: one way only, every text known.
        q.key = spanOf(text, QStringView(pieces[Stationary].data(), pieces[Fluid].data() +
                                                                        pieces[Fluid].size() -
                                                                        pieces[Stationary].data()));
        q.stationarySize = pieces[Stationary].size();
        q.chosen = spanOf(text, pieces[Chosen]);
        q.correctAnswer = spanOf(text, pieces[CorrectAnswer]);
        return true;
    }
    Agreement agreement;
    if (waysToJoin(qsizetype(pieces.size())) <= MostWays) {
        Texts t;
        tryJoins(pieces, 0, 0, t, q.correct, agreement);
    }
    if (agreement.ways == 0) return false;
    const Texts& t = agreement.first;
    if (agreement.keyAgrees) {
        q.key = spanOf(text, QStringView(t[Stationary].data(),
                                         t[Fluid].data() + t[Fluid].size() - t[Stationary].data()));
        if (agreement.partsAgree) q.stationarySize = t[Stationary].size();
    }
    if (agreement.chosenAgrees) q.chosen = spanOf(text, t[Chosen]);
    if (agreement.correctAgrees) q.correctAnswer = spanOf(text, t[CorrectAnswer]);
    return q.key.known() && q.chosen.known() && q.correctAnswer.known();
}

}  // namespace velmora
