// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace velmora {

// The StateCapitals test as the program writes it: six questions, CR LF after every line.
inline const QByteArray StateCapitalsFile =
    "\"BOT\",\"StateCapitals\",\"Question\",\"Answer\"\r\n"
    "\"1\",\"The Capital of :\",\"Alabama\",\"Montgomery\"\r\n"
    "\"2\",\"The Capital of :\",\"Alaska\",\"Juneau\"\r\n"
    "\"3\",\"The Capital of :\",\"Arizona\",\"Phoenix\"\r\n"
    "\"4\",\"The Capital of :\",\"Arkansas\",\"Little Rock\"\r\n"
    "\"5\",\"The Capital of :\",\"California\",\"Sacramento\"\r\n"
    "\"6\",\"The Capital of :\",\"Colorado\",\"Denver\"\r\n"
    "\"EOT\",,,\r\n";

}  // namespace velmora
