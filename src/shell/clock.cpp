/*
 * Writes a date and time in the locale's own formats, but with a four-digit year and no time-zone
 * name.
 */
#include "shell/clock.h"

#include <QRegularExpression>

QString dateTimeText(const QDateTime& when, const QLocale& locale) {
    QString dateFormat = locale.dateFormat(QLocale::ShortFormat);
    // "d/M/yy" becomes "d/M/yyyy"; replacing inside "yyyy" would double it to eight letters.
    if (!dateFormat.contains(QLatin1String("yyyy"))) {
        dateFormat.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    }
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    // 't' is the time-zone name; it and the blank before it go.
    static const QRegularExpression zone(QStringLiteral("\\s*t+\\s*"));
    timeFormat.replace(zone, QStringLiteral(" "));
    // "h:mm:ss t" is now "h:mm:ss " with a blank at its end.
    timeFormat = timeFormat.trimmed();
    return locale.toString(when.date(), dateFormat) + QLatin1Char(' ') +
           locale.toString(when.time(), timeFormat);
}
