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

QString QuotesToApostrophes(const QString& text) {
    QString result = text;
    result.replace(QLatin1Char('"'), QLatin1Char('\''));
    return result;
}
