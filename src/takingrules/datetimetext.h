// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace velmora {

// The format of the date-time text in a locale: its short date with a four-digit year, one
// space, and its long time without a time-zone name ("M/d/yyyy h:mm:ss AP" for en-US).
QString dateTimeFormat(const QLocale& locale);
// The date-time text: `when` in dateTimeFormat ("3/15/2024 2:05:09 PM" for en-US).
QString dateTimeText(const QDateTime& when, const QLocale& locale);

}  // namespace velmora
