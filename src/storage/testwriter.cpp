#include "storage/testwriter.h"

#include "storage/datafolders.h"
#include "storage/textencoding.h"

namespace {

void appendQuoted(QString& line, const QString& field) {
    line += QLatin1Char('"');
    line += field;
    line += QLatin1Char('"');
}

void appendLine(QString& out, std::initializer_list<const QString*> fields) {
    bool first = true;
    for (const QString* f : fields) {
        if (!first) out += QLatin1Char(',');
        appendQuoted(out, *f);
        first = false;
    }
    out += QLatin1String("\r\n");
}

}  // namespace

QString newTestPath(const QString& cleanedName) {
    return QString(NewTestFolder) + QLatin1Char('\\') + cleanedName + QLatin1String(".csv");
}

QByteArray testFileBytes(const QString& cleanedName, const std::vector<Question>& questions) {
    static const QString bot = QStringLiteral("BOT");
    static const QString question = QStringLiteral("Question");
    static const QString answer = QStringLiteral("Answer");
    QString out;
    appendLine(out, {&bot, &cleanedName, &question, &answer});
    for (const Question& q : questions) {
        appendLine(out, {&q.number, &q.stationary, &q.fluid, &q.answer});
    }
    out += QLatin1String("\"EOT\",,,\r\n");
    return encodeFileText(out);
}

WriteOutcome WriteTestFile(const DriveMap& drives, const QString& cleanedName,
                           const std::vector<Question>& questions) {
    return replaceFile(drives, newTestPath(cleanedName), testFileBytes(cleanedName, questions));
}
