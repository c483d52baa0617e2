// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/csvreport.h"

#include "results/reporttexts.h"
#include "results/textpieces.h"
#include "terminal/spreadsheettext.h"

#include <QStringList>

namespace velmora {

// The formula guard runs before the quoting test, so an apostrophe it adds ends up inside the
// quotes. With isText false the text skips the guard but is still quoted where needed.
QString csvField(const QString& text, bool isText) {
    QString field = isText ? formulaGuarded(text) : text;
    const bool quote = field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) ||
                       field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'));
    if (!quote) return field;
    // Inner quotes are doubled before the outer pair goes on, or the outer pair would be doubled
    // too: a "b", c becomes "a ""b"", c".
    field.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

ChunkSource csvReport(const std::vector<TestSummary>& tests) {
    // The captured header, t and a carry the position from one call to the next; each call appends
    // one row and returns true, or returns false at the end.
    return utf8Pieces(
        [&tests, header = true, t = size_t(0), a = size_t(0)](QString& out) mutable {
            if (header) {
                out += QStringLiteral(
                    "Test,Date and time,Student,Right,Questions,Percent,File,Line\r\n");
                header = false;
                return true;
            }
            // Moves past tests that are used up or have no attempts, resetting a only on a move.
            // With 2, 0 and 1 attempts, the call after the second row goes from t = 0, a = 2 to t
            // = 2, a = 0.
            for (; t < tests.size(); ++t, a = 0) {
                if (a < tests[t].attempts.size()) break;
            }
            if (t == tests.size()) return false;
            const Attempt& at = tests[t].attempts[a++];
            const QStringList row = {csvField(tests[t].title),
                                     csvField(attemptTime(at)),
                                     csvField(at.student()),
                                     QString::number(at.correctCount()),
                                     QString::number(at.questionCount()),
                                     percentFigure(attemptPercent(at)),
                                     csvField(at.file()),
                                     QString::number(at.line)};
            out += row.join(QLatin1Char(',')) + QLatin1String("\r\n");
            return true;
        },
        QByteArray(CsvByteOrderMark));
}

}  // namespace velmora
