// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/randomsource.h"
#include "testfile/stringlist.h"

namespace velmora {

// Builds the random asking order: each question number k from first + 1 to last + 1 in turn
// goes to a free asking position drawn uniformly; a draw that hits a taken position is thrown
// away. `random` must hold last + 1 empty items and `temp` item k - 1 the number k; when done,
// `random` holds each number once, `temp` is all empty and `randomSlot` is the last draw.
void placeRandomOrder(StringList& random, StringList& temp, qsizetype first, qsizetype last,
                      RandomSource& generator, qsizetype& randomSlot);

}  // namespace velmora
