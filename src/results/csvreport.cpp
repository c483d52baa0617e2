// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/csvreport.h"

#include "results/reporttexts.h"

#include <QStringList>

namespace velmora {

namespace {

// What a spreadsheet skips before it looks for a formula: spaces of every kind, tabs, line
// ends, byte-order marks and the invisible format characters.
bool skippedBeforeFormula(QChar c) {
    return c.isSpace() || c.category() == QChar::Other_Format;
}

// A text that a spreadsheet would take for a formula: it begins with a tab or a CR, which
// some spreadsheets drop, or its first character after blanks is =, +, - or @.
bool looksLikeFormula(const QString& text) {
    if (text.startsWith(QLatin1Char('\t')) || text.startsWith(QLatin1Char('\r'))) return true;
    for (const QChar c : text) {
        if (!skippedBeforeFormula(c)) return QStringLiteral("=+-@").contains(c);
    }
    return false;
}

}  // namespace

QString csvField(const QString& text, bool isText) {
    QString field = text;
    if (isText && looksLikeFormula(field)) field.prepend(QLatin1Char('\''));
    const bool quote = field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) ||
                       field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'));
    if (!quote) return field;
    field.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

QByteArray csvReport(const std::vector<TestSummary>& tests) {
    QString out =
        QStringLiteral("Test,Date and time,Student,Right,Questions,Percent,File,Line\r\n");
    for (const TestSummary& t : tests) {
        for (const Attempt& a : t.attempts) {
            const QStringList row = {csvField(t.title),
                                     csvField(attemptTime(a)),
                                     csvField(a.student),
                                     QString::number(a.correctCount()),
                                     QString::number(a.questions.size()),
                                     percentFigure(attemptPercent(a)),
                                     csvField(a.file),
                                     QString::number(a.line)};
            out += row.join(QLatin1Char(',')) + QLatin1String("\r\n");
        }
    }
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

}  // namespace velmora
