// SPDX-License-Identifier: GPL-3.0-or-later
#include "takingrules/choicegeneration.h"

#include <cmath>

namespace velmora {

// Fills row i of the four lists for one question at a time. An empty item means "still to be
// chosen": the row is emptied first, and each wrong choice is redrawn until its item is no longer
// empty.
void generateSelections(const StringList& answers, qsizetype first, qsizetype last,
                        const std::array<StringList*, ChoiceCount>& lists,
                        RandomSource& generator) {
    for (qsizetype i = first; i <= last; ++i) {
        for (StringList* list : lists) list->setItem(i, QString());
        // A draw of 0.6 gives floor(2.4) = 2, so right is 3 and the answer goes to lists[2].
        const int right = 1 + static_cast<int>(std::floor(ChoiceCount * generator.next()));
        lists[right - 1]->setItem(i, answers.item(i));
        for (int n = 1; n <= ChoiceCount; ++n) {
            if (n == right) continue;
            StringList& list = *lists[n - 1];
            while (list.item(i).isEmpty()) {
                const auto c =
                    static_cast<qsizetype>(std::floor(generator.next() * double(last + 1)));
                const QString candidate = answers.item(c);
                bool differs = candidate != lists[right - 1]->item(i);
                // Lists after n are still empty, apart from the right one compared above, so only
                // earlier ones are checked.
                for (int m = 1; m < n && differs; ++m) {
                    if (m != right) differs = candidate != lists[m - 1]->item(i);
                }
                // An empty candidate leaves the item empty, so it is never taken.
                list.setItem(i, differs ? candidate : QString());
            }
        }
    }
}

}  // namespace velmora
