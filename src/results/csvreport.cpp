// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/csvreport.h"

#include "results/reporttexts.h"
#include "terminal/spreadsheettext.h"

#include <QStringList>

namespace velmora {

QString csvField(const QString& text, bool isText) {
    QString field = isText ? formulaGuarded(text) : text;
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
