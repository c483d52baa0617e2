// SPDX-License-Identifier: GPL-3.0-or-later
#include "choicecheck.h"

#include "fuzzcheck.h"

#include <QSet>

#include <algorithm>

namespace velmora {

// Walks the questions from first to last and, for each, tallies across the lists how often its own
// answer and its own wrong answers appear; both tallies are judged only after every list is seen.
// Both bounds are inclusive, and the first property that fails ends the run through require.
void requireChoicesHold(const StringList& answers, qsizetype first, qsizetype last,
                        const std::array<const StringList*, ChoiceCount>& lists,
                        const std::vector<OwnWrongAnswers>& ownWrongs) {
    QSet<QString> known;
    for (qsizetype i = first; i <= last; ++i) known.insert(answers.item(i));
    for (qsizetype i = first; i <= last; ++i) {
        const QString own = answers.item(i);
        // ownWrongs is indexed by the question's absolute index, not its offset from first; a
        // question beyond its end gets a default value.
        const OwnWrongAnswers ownWrong =
            i < qsizetype(ownWrongs.size()) ? ownWrongs[size_t(i)] : OwnWrongAnswers{};
        int ownCount = 0;
        int ownWrongShown = 0;
        for (int n = 0; n < ChoiceCount; ++n) {
            const QString text = lists[n]->item(i);
            // An empty choice never counts as an own wrong answer, even if ownWrong holds an empty
            // entry.
            const bool ownWrongText = !text.isEmpty() && std::find(ownWrong.begin(), ownWrong.end(),
                                                                   text) != ownWrong.end();
            ownWrongShown += ownWrongText;
            require(known.contains(text) || ownWrongText, "every choice is an answer of the test");
            // Repeats of the own answer skip the pairwise check below; ownCount catches them, as
            // two copies give 2, not 1.
            if (text == own) {
                ++ownCount;
                continue;
            }
            require(!text.isEmpty(), "a wrong choice is never empty");
            for (int m = 0; m < n; ++m) {
                require(lists[m]->item(i) != text, "the four choices differ");
            }
        }
        require(ownCount == 1, "the question's own answer is offered exactly once");
        // Wrong choices are distinct by now, so none is tallied twice: with two own wrong answers
        // and one offered, 1 against 2 aborts.
        require(ownWrongShown == ownWrongCount(ownWrong),
                "every own wrong answer of the question is offered");
    }
}

}  // namespace velmora
