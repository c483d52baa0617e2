// SPDX-License-Identifier: GPL-3.0-or-later
#include "takingrules/randomorder.h"

#include <cmath>

namespace velmora {

// Uses emptiness as its only marker: an empty item of `random` is a free slot, and an emptied item
// of `temp` says that its number is placed.
void placeRandomOrder(StringList& random, StringList& temp, qsizetype first, qsizetype last,
                      RandomSource& generator, qsizetype& randomSlot) {
    for (qsizetype k = first + 1; k <= last + 1; ++k) {
        do {
            // With last = 9, a draw of 0.35 gives slot 3.
            randomSlot = static_cast<qsizetype>(std::floor(generator.next() * double(last + 1)));
            if (random.item(randomSlot).isEmpty()) {
                random.setItem(randomSlot, QString::number(k));
                temp.setItem(k - 1, QString());
            }
        } while (!temp.item(k - 1).isEmpty());
    }
}

}  // namespace velmora
