/*
 * Filters text one character at a time into a new string, leaving the caller's own untouched.
 * Saved names pass through CleanTestName first, then lose control characters and leading dots.
 */
#include "storage/textcleaning.h"

QString CleanTestName(const QString& name) {
    static const QString removed = QStringLiteral("/\\:*?\"<>| ");
    QString cleaned;
    cleaned.reserve(name.size());
    for (const QChar c : name) {
        if (!removed.contains(c)) cleaned.append(c);
    }
    return cleaned;
}

QString savedTestName(const QString& typed) {
    QString name;
    for (const QChar c : CleanTestName(typed)) {
        if (c.unicode() >= 0x20 && c.unicode() != 0x7f && c.category() != QChar::Other_Control) {
            name.append(c);
        }
    }
    // Dots are counted last, so one behind a dropped character is caught too: "/.a.b" becomes
    // "a.b".
    qsizetype start = 0;
    while (start < name.size() && name[start] == QLatin1Char('.')) ++start;
    return name.mid(start);
}

QString QuotesToApostrophes(const QString& text) {
    QString result = text;
    result.replace(QLatin1Char('"'), QLatin1Char('\''));
    return result;
}
