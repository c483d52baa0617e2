#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// The date-time text: the locale's short date with a four-digit year, one space, and its
// long time without a time-zone name ("3/15/2024 2:05:09 PM" for en-US).
QString dateTimeText(const QDateTime& when, const QLocale& locale);
