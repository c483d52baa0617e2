// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

namespace velmora {

// The moment a results block was written, read back from its cleaned time stamp
// ("3-15-2024_2 05 09_PM" for en-US). The stamp is the locale's date-time text passed through
// the cleaning, so it is read in the cleaned form of a locale's date-time format: first in
// `home` (the locale of this machine, which the program also writes in), then in a fixed list
// of common locales, then as an ISO date and time. The first form that reads the whole stamp
// wins; nothing when none does. The result is the wall-clock time as written, held as UTC.
std::optional<QDateTime> parseStamp(QStringView stamp, const QLocale& home = QLocale());

}  // namespace velmora
