// SPDX-License-Identifier: GPL-3.0-or-later
#include "choicecheck.h"

#include "fuzzcheck.h"

#include <QSet>

namespace velmora {

// Gathers the answers of first to last into a set, then tests each question's choices against it;
// an empty range passes unchecked.
void requireChoicesHold(const StringList& answers, qsizetype first, qsizetype last,
                        const std::array<const StringList*, ChoiceCount>& lists) {
    QSet<QString> known;
    for (qsizetype i = first; i <= last; ++i) known.insert(answers.item(i));
    for (qsizetype i = first; i <= last; ++i) {
        const QString own = answers.item(i);
        int ownCount = 0;
        for (int n = 0; n < ChoiceCount; ++n) {
            const QString text = lists[n]->item(i);
            require(known.contains(text), "every choice is an answer of the test");
            if (text == own) {
                ++ownCount;
                // A second copy of the own answer also skips the comparison below, so only the
                // count catches it.
                continue;
            }
            require(!text.isEmpty(), "a wrong choice is never empty");
            // Looking back only at earlier lists still meets each pair once: n = 2 is compared
            // with 0 and 1.
            for (int m = 0; m < n; ++m) {
                require(lists[m]->item(i) != text, "the four choices differ");
            }
        }
        require(ownCount == 1, "the question's own answer is offered exactly once");
    }
}

}  // namespace velmora
