// SPDX-License-Identifier: GPL-3.0-or-later
#include "takingrules/score.h"

#include <cmath>

namespace velmora {

// Turns a count into a percentage and its text. 5 of 6 gives floor(8333.33) / 100 = 83.33; asked
// must not be 0.
double scorePercent(qsizetype correct, qsizetype asked) {
    const double quotient = double(correct) / double(asked);
    return std::floor(quotient * 10000) / 100;
}

QString percentText(double percent, const QLocale& locale) {
    QLocale l = locale;
    // Set on a copy, so the caller's locale keeps its own options.
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(percent, 'f', QLocale::FloatingPointShortest);
}

}  // namespace velmora
