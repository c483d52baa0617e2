// SPDX-License-Identifier: GPL-3.0-or-later
#include "takingrules/datetimetext.h"

#include <QRegularExpression>

namespace velmora {

QString dateTimeFormat(const QLocale& locale) {
    QString dateFormat = locale.dateFormat(QLocale::ShortFormat);
    if (!dateFormat.contains(QLatin1String("yyyy"))) {
        dateFormat.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    }
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    // 't' is the time-zone name; it and the blank before it go.
    static const QRegularExpression zone(QStringLiteral("\\s*t+\\s*"));
    timeFormat.replace(zone, QStringLiteral(" "));
    return dateFormat + QLatin1Char(' ') + timeFormat.trimmed();
}

QString dateTimeText(const QDateTime& when, const QLocale& locale) {
    return locale.toString(when, dateTimeFormat(locale));
}

}  // namespace velmora
