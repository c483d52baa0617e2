// SPDX-License-Identifier: GPL-3.0-or-later
#include "class/classreport.h"

#include "class/lookagaintexts.h"
#include "platform/language.h"
#include "results/statsreport.h"

#include <QCoreApplication>
#include <QLocale>

namespace velmora {

namespace {

// The report's texts, translated in a context of their own.
struct ClassReport {
    // Builds the printed report as one HTML string from a snapshot, without changing it. The small
    // helpers nest: table calls row, and row calls cell, where each cell's text is shortened and
    // escaped, so callers pass plain text. classReportHtml writes a heading, then for each test a
    // table of figures, one of attempts and one of questions, in the order the snapshot holds
    // them. Headings and paragraphs do not go through cell and are escaped where they are written.
    Q_DECLARE_TR_FUNCTIONS(velmora::ClassReport)
};

// A text from a results file may run to millions of characters; the printed page shows its
// start, as the window does.
constexpr qsizetype MostPrinted = 1000;

QString cell(const QString& text, const char* tag = "td") {
    // A text of 1500 characters becomes its first 999 and an ellipsis, 1000 in all; one of exactly
    // 1000 stays whole. The cut comes before the escaping, so it cannot split an entity such as
    // &amp; and leave broken markup.
    const QString shown =
        text.size() > MostPrinted ? text.left(MostPrinted - 1) + QChar(0x2026) : text;
    // Both values go into one arg call, which fills the places in a single pass: a text that
    // itself contains %1 is printed as it is.
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), shown.toHtmlEscaped());
}

// The tag is handed on to each cell, so the same code makes header rows with th and data rows with
// td.
QString row(const QStringList& cells, const char* tag = "td") {
    QString out = QStringLiteral("<tr>");
    for (const QString& c : cells) out += cell(c, tag);
    return out + QStringLiteral("</tr>");
}

QString table(const QStringList& headers, const std::vector<QStringList>& rows) {
    QString out =
        QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">");
    out += row(headers, "th");
    for (const QStringList& r : rows) out += row(r);
    return out + QStringLiteral("</table>");
}

QString percentText(double p) {
    // Up to 12 significant digits without trailing zeros, in the shown locale: 75 stays 75, and
    // two thirds give 66.6666666667 where the decimal sign is a point.
    return shownLocale().toString(p, 'g', 12);
}

}  // namespace

QString classReportHtml(const ClassSnapshot& s) {
    QString html = QStringLiteral("<html><body>");
    html +=
        QStringLiteral("<h1>%1</h1><p>%2</p>")
            .arg(ClassReport::tr("Class report").toHtmlEscaped(),
                 ClassReport::tr("Analysed: %1").arg(s.selection.description()).toHtmlEscaped());
    // The first test follows the report's heading on the same page; the flag gives the page break
    // only to those after it.
    bool first = true;
    for (const TestSummary& t : s.tests) {
        html += first ? QStringLiteral("<div>")
                      : QStringLiteral("<div style=\"page-break-before: always\">");
        first = false;
        html += QStringLiteral("<h2>%1</h2>")
                    .arg(ClassReport::tr("Test %1").arg(t.title).toHtmlEscaped());
        const TestFigures& f = t.figures;
        // The outer braces are the list of rows, here a single one; its values must stay in the
        // order of the headers above them.
        html += table(
            {ClassReport::tr("Attempts"), ClassReport::tr("Students"), ClassReport::tr("Questions"),
             ClassReport::tr("Mean %"), ClassReport::tr("Median %"), ClassReport::tr("SD %"),
             ClassReport::tr("Lowest %"), ClassReport::tr("Highest %"), ClassReport::tr("KR-20"),
             ClassReport::tr("SEM %")},
            {{QString::number(t.attempts.size()), QString::number(f.students),
              QString::number(t.questions.size()), figureText(f.mean, 2), figureText(f.median, 2),
              figureText(f.sd, 2), figureText(f.lowest, 2), figureText(f.highest, 2),
              figureText(f.kr20, 3), figureText(f.sem, 2)}});
        std::vector<QStringList> attempts;
        for (const Attempt& a : t.attempts) {
            // when() is dereferenced only for a timed attempt; one without a time shows its stamp
            // as text instead.
            attempts.push_back(
                {a.timed ? shownLocale().toString(*a.when(), QLocale::ShortFormat) : a.stamp(),
                 a.student(), QString::number(a.number),
                 QStringLiteral("%1 / %2").arg(a.correctCount()).arg(a.questionCount()),
                 percentText(attemptPercent(a))});
        }
        html += QStringLiteral("<h3>%1</h3>").arg(ClassReport::tr("Attempts").toHtmlEscaped());
        html +=
            table({ClassReport::tr("When"), ClassReport::tr("Student"), ClassReport::tr("Attempt"),
                   ClassReport::tr("Score"), ClassReport::tr("Percent")},
                  attempts);
        std::vector<QStringList> items;
        for (const QuestionFigures& q : t.questions) {
            QStringList wrong;
            for (const auto& [choice, picked] : q.wrongChoices) {
                // The count is made a string so that both values fit the single-pass form of arg.
                // A choice containing %2 would otherwise have the count put into it.
                wrong << QStringLiteral("%1 (%2)").arg(choice, QString::number(picked));
            }
            // The wrong choices and the reasons are each joined into one cell, so the length limit
            // in cell applies to the joined text, not to each part.
            items.push_back({q.shown, q.correctAnswer, QString::number(q.asked),
                             figureText(q.facility(), 3), figureText(q.discrimination, 3),
                             figureText(q.itemTotal, 3), wrong.join(QStringLiteral(", ")),
                             lookAgainTexts(q).join(QStringLiteral("; "))});
        }
        html += QStringLiteral("<h3>%1</h3>")
                    .arg(ClassReport::tr("Questions, hardest first").toHtmlEscaped());
        html += table({ClassReport::tr("Question"), ClassReport::tr("Correct Answer"),
                       ClassReport::tr("Attempts"), ClassReport::tr("Facility"),
                       ClassReport::tr("Discrimination"), ClassReport::tr("Item-total r"),
                       ClassReport::tr("Wrong choices"), ClassReport::tr("Look again")},
                      items);
        html += QStringLiteral("</div>");
    }
    // Without this an empty selection would print only the heading.
    if (s.tests.empty()) {
        html += QStringLiteral("<p>%1</p>")
                    .arg(ClassReport::tr("No attempt is chosen.").toHtmlEscaped());
    }
    return html + QStringLiteral("</body></html>");
}

}  // namespace velmora
