// SPDX-License-Identifier: GPL-3.0-or-later
#include "takingrules/datetimetext.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace velmora {

namespace {

TEST(DateTimeText, ShortDateWithFourDigitYearAndLongTimeWithoutZone) {
    // One-digit month, minute and second plus an afternoon hour expose padding and clock style:
    // hour 14 becomes 2 with PM in US text, while German text keeps 14 and pads the month to 03.
    const QDateTime when(QDate(2024, 3, 15), QTime(14, 5, 9));
    EXPECT_EQ(dateTimeText(when, QLocale(QLocale::English, QLocale::UnitedStates)),
              QStringLiteral("3/15/2024 2:05:09 PM"));
    EXPECT_EQ(dateTimeText(when, QLocale(QLocale::German, QLocale::Germany)),
              QStringLiteral("15.03.2024 14:05:09"));
    // Covers the AM half and a two-digit month; day 1 stays unpadded.
    EXPECT_EQ(dateTimeText(QDateTime(QDate(2023, 12, 1), QTime(11, 59, 0)),
                           QLocale(QLocale::English, QLocale::UnitedStates)),
              QStringLiteral("12/1/2023 11:59:00 AM"));
}

}  // namespace

}  // namespace velmora
