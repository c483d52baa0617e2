// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

namespace velmora {

// The score in percent, cut (not rounded) to two decimals: Int(correct / asked * 10000) / 100
// in double precision, so 57 of 100 gives 56.99.
double scorePercent(qsizetype correct, qsizetype asked);
// The percent in its shortest decimal form with the locale's decimal separator: 83.33, 12.5,
// 100, 0.
QString percentText(double percent, const QLocale& locale);

}  // namespace velmora
