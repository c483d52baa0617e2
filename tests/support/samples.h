// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/testfilebuilder.h"

#include <QByteArray>

namespace velmora {

// The StateCapitals test as the program writes it: six questions, CR LF after every line.
inline const QByteArray StateCapitalsFile =
    TestFileBuilder("StateCapitals")
        .question("The Capital of :", "Alabama", "Montgomery")
        .question("The Capital of :", "Alaska", "Juneau")
        .question("The Capital of :", "Arizona", "Phoenix")
        .question("The Capital of :", "Arkansas", "Little Rock")
        .question("The Capital of :", "California", "Sacramento")
        .question("The Capital of :", "Colorado", "Denver")
        .bytes();

}  // namespace velmora
