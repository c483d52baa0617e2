// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/htmlreport.h"

#include "results/htmlparts.h"
#include "results/reporttexts.h"
#include "results/textpieces.h"

#include <algorithm>

namespace velmora {

namespace {

// Turns the test summaries into one XHTML page with an inline style sheet and inline SVG charts.
// PageParts is a state machine that appends the page bit by bit: its start, per test an opening,
// one attempt row at a time and a closing with charts and tables, then the students' sections,
// then the problems and the end. Elements opened in one part are closed in a later one, so the
// order of the steps keeps the page well-formed. htmlReport() hands the machine to utf8Pieces().
// Titles, names and questions go through xmlText() on their way in.
const char Style[] = R"(
body { font-family: "DejaVu Sans", Arial, sans-serif; color: #000; background: #fff;
       max-width: 58em; margin: 1.5em auto; padding: 0 1em; }
h1 { font-size: 1.6em; margin-bottom: 0.2em; }
h2 { font-size: 1.3em; border-bottom: 2px solid #2e7d32; padding-bottom: 0.1em; }
h3 { font-size: 1.05em; margin: 1.2em 0 0.4em; }
table { border-collapse: collapse; margin: 0.4em 0 1em; }
th, td { border: 1px solid #999; padding: 0.2em 0.6em; text-align: left; vertical-align: top; }
td { overflow-wrap: anywhere; }
th { background: #e8f5e9; }
td.n, th.n { text-align: right; }
svg { display: block; margin: 0.3em 0 1em; }
caption { text-align: left; font-weight: bold; font-size: 1.05em; padding: 0.8em 0 0.4em; }
figure { margin: 0; }
tr.look-again td { background: #fff3e0; }
details { margin: 0.2em 0; }
summary { cursor: pointer; }
svg text { font-family: "DejaVu Sans", Arial, sans-serif; font-size: 12px; fill: #000; }
.problems li { font-family: monospace; }
* { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
@page { margin: 15mm; }
@media print {
  body { max-width: none; margin: 0; padding: 0; font-size: 9pt; }
  th, td { padding: 0.05em 0.4em; }
  caption { padding: 0.4em 0 0.2em; }
  h3 { margin: 0.6em 0 0.2em; }
  section.test + section.test, section.student, section.problems { break-before: page; }
  tr, svg, figure, div.heading { break-inside: avoid; }
  /* On paper every attempt's answers are shown in full, folded or not on the screen. */
  details::details-content { content-visibility: visible; display: block; }
  details > summary { list-style: none; font-weight: bold; break-after: avoid; }
  /* No table wider than the page: long texts wrap anywhere rather than run off it. */
  table { width: 100%; }
  h2, h3, caption { break-after: avoid; }
  thead { display: table-header-group; }
}
)";

const QString Green = QStringLiteral("#2e7d32");

// QString::number writes a decimal point whatever the locale, which SVG coordinates need.
QString num(double v) {
    return QString::number(v, 'f', 1);
}

QString bar(double x, double y, double w, double h, const QString& value, const QString& title) {
    // `title` is plain text and is escaped here, while `value` goes into the attribute as it
    // stands and so must hold no markup characters. One arg() call fills in all the arguments, so
    // a title that contains "%1" is not taken for a place marker.
    return QStringLiteral(
               "<rect class=\"bar\" x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" "
               "fill=\"%5\" data-value=\"%6\"><title>%7</title></rect>\n")
        .arg(num(x), num(y), num(w), num(h), Green, value, xmlText(title));
}

QString svgText(double x, double y, const QString& anchor, const QString& text) {
    return QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"%3\">%4</text>\n")
        .arg(num(x), num(y), anchor, xmlText(text));
}

QString distributionChart(const TestSummary& t) {
    constexpr double Left = 10, Top = 20, BarSpace = 52, PlotHeight = 150, Width = 540;
    // At least 1, so that a test without attempts gives bars of height 0 rather than a division by
    // zero.
    const qsizetype most =
        std::max<qsizetype>(1, *std::max_element(t.distribution.begin(), t.distribution.end()));
    QString out = QStringLiteral(
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart distribution\" "
                      "width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\" role=\"img\">\n"
                      "<title>Score distribution of %3</title>\n")
                      .arg(num(Width), num(Top + PlotHeight + 40), xmlText(t.title));
    const double base = Top + PlotHeight;
    out += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\" stroke=\"#000\"/>\n")
               .arg(num(Left), num(base), num(Left + 10 * BarSpace));
    for (int b = 0; b < 10; ++b) {
        const qsizetype n = t.distribution[b];
        // The fullest band takes the whole plot height. With 4 as the most, a band of 3 is 150 x 3
        // / 4 = 112.5 high, and as y grows downwards in SVG its top lies at 170 - 112.5 = 57.5.
        const double h = PlotHeight * double(n) / double(most);
        // Each band has a slot of 52 with a gap of 4 on both sides, so band 2 starts at 10 + 2 x
        // 52 + 4 = 118 and its bar is 44 wide.
        const double x = Left + b * BarSpace + 4;
        const QString label = bandLabel(b) + QLatin1String(" %");
        out += bar(x, base - h, BarSpace - 8, h, QString::number(n),
                   QStringLiteral("%1: %2 attempt%3")
                       .arg(label)
                       .arg(n)
                       .arg(n == 1 ? QString() : QStringLiteral("s")));
        out += svgText(x + (BarSpace - 8) / 2, base - h - 4, QStringLiteral("middle"),
                       QString::number(n));
        out += svgText(x + (BarSpace - 8) / 2, base + 16, QStringLiteral("middle"), bandLabel(b));
    }
    out += svgText(Left + 5 * BarSpace, base + 34, QStringLiteral("middle"),
                   QStringLiteral("score in percent; bars: attempts"));
    return out + QStringLiteral("</svg>\n");
}

QString shortened(const QString& text) {
    constexpr qsizetype Most = 42;
    // A text of 43 characters or more becomes its first 41 and an ellipsis, 42 in all. A cut
    // through a surrogate pair leaves half a character, which xmlText() drops later.
    return text.size() <= Most ? text : text.left(Most - 1) + QChar(0x2026);
}

// The bars of the questions from `from` to `to`, one chart that fits on a printed page.
QString questionsChart(const TestSummary& t, size_t from, size_t to) {
    constexpr double LabelWidth = 300, BarWidth = 300, Row = 20, Top = 8, Width = 660;
    // `to` is one past the last question. A full chart of 30 questions is 8 + 20 x 30 + 30 = 638
    // high, the last 30 being for the line of text under the bars.
    const double height = Top + Row * double(to - from) + 30;
    QString out = QStringLiteral(
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart questions\" "
                      "width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\" role=\"img\">\n"
                      "<title>Share answered right per question of %3</title>\n")
                      .arg(num(Width), num(height), xmlText(t.title));
    double y = Top;
    for (size_t i = from; i < to; ++i) {
        const QuestionFigures& q = t.questions[i];
        const double p = q.percentRight();
        const QString figure = percentFigure(p) + QLatin1String(" %");
        out += svgText(LabelWidth - 6, y + 14, QStringLiteral("end"), shortened(q.shown));
        // The grey track of full width goes first, since SVG paints in document order and the bar
        // has to lie on top of it.
        out +=
            QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"#eee\"/>\n")
                .arg(num(LabelWidth), num(y + 2), num(BarWidth), num(Row - 4));
        // A width of 300 stands for 100 percent, so 45 percent gives 135. The title carries the
        // question in full, as the label beside the bar may be shortened.
        out += bar(
            LabelWidth, y + 2, BarWidth * p / 100.0, Row - 4, percentFigure(p),
            QStringLiteral("%1: %2 right of %3").arg(q.shown, figure, QString::number(q.asked)));
        out += svgText(LabelWidth + BarWidth + 6, y + 14, QStringLiteral("start"), figure);
        y += Row;
    }
    out += svgText(LabelWidth + BarWidth / 2, y + 20, QStringLiteral("middle"),
                   QStringLiteral("answered right, in percent of the attempts"));
    return out + QStringLiteral("</svg>\n");
}

// The questions of a test as bar charts of at most this many bars, each kept on one page.
constexpr size_t BarsPerChart = 30;

QString attemptsTableStart(const TestSummary& t, int index) {
    // The attempts table stays open at the end of this part: the rows from attemptRow() follow,
    // and testSectionEnd() closes both the table and the section. The heading div is closed here,
    // and the style sheet avoids a page break inside it, so the title stays with its figures in
    // print.
    return QStringLiteral("<section class=\"test\" id=\"test-%1\">\n<div class=\"heading\">\n")
               .arg(index) +
           QStringLiteral("<h2>") + xmlText(t.title) + QStringLiteral("</h2>\n<p>") +
           xmlText(testLine(t)) + QStringLiteral("</p>\n") + testFiguresTable(t) +
           QStringLiteral("</div>\n") +
           QStringLiteral(
               "<table class=\"attempts\">\n<caption>Attempts, by time</caption>\n"
               "<thead><tr>") +
           headCell(QStringLiteral("Date and time")) + headCell(QStringLiteral("Student")) +
           headCell(QStringLiteral("Score"), true) + headCell(QStringLiteral("Percent"), true) +
           QStringLiteral("</tr></thead>\n<tbody>\n");
}

QString attemptRow(const Attempt& a) {
    return QStringLiteral("<tr>") + cell(attemptTime(a)) + cell(a.student()) +
           cell(attemptScore(a), true) + cell(percentFigure(attemptPercent(a)), true) +
           QStringLiteral("</tr>\n");
}

// The test's section after its attempts: the charts, the questions and the item analysis.
QString testSectionEnd(const TestSummary& t) {
    QString out = QStringLiteral("</tbody>\n</table>\n<figure>\n<h3>Score distribution</h3>\n");
    out += distributionChart(t) + QStringLiteral("</figure>\n");
    // Splits the questions into charts of up to 30 bars: 65 questions give 30, 30 and 5, the later
    // two marked as continued. A test without questions gets no such chart.
    for (size_t from = 0; from < t.questions.size(); from += BarsPerChart) {
        out += QStringLiteral("<figure>\n<h3>Answered right, per question (hardest first)") +
               (from > 0 ? QStringLiteral(", continued") : QString()) + QStringLiteral("</h3>\n") +
               questionsChart(t, from, std::min(t.questions.size(), from + BarsPerChart)) +
               QStringLiteral("</figure>\n");
    }
    out += QStringLiteral(
               "<table class=\"questions\">\n<caption>Questions, hardest "
               "first</caption>\n<thead><tr>") +
           headCell(QStringLiteral("Right"), true) + headCell(QStringLiteral("Asked"), true) +
           headCell(QStringLiteral("Question")) +
           headCell(QStringLiteral("Wrong choice picked most")) +
           QStringLiteral("</tr></thead>\n<tbody>\n");
    for (const QuestionFigures& q : t.questions) {
        out += QStringLiteral("<tr>") +
               cell(percentFigure(q.percentRight()) + QLatin1String(" %"), true) +
               cell(QString::number(q.asked), true) + cell(q.shown) + cell(wrongChoiceText(q)) +
               QStringLiteral("</tr>\n");
    }
    out += QStringLiteral("</tbody>\n</table>\n");
    out += itemTable(t);
    if (t.unknownQuestions > 0) {
        out += QStringLiteral(
                   "<p>%1 answers counted for the score only: their question could "
                   "not be told.</p>\n")
                   .arg(t.unknownQuestions);
    }
    return out + QStringLiteral("</section>\n");
}

QString pageStart(const std::vector<TestSummary>& tests, const QString& analysed) {
    qsizetype attempts = 0;
    for (const TestSummary& t : tests) attempts += qsizetype(t.attempts.size());
    // An XML declaration is only allowed at the very start of a document, so nothing may be output
    // before this part.
    QString out = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n"
        "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\" xml:lang=\"en\">\n<head>\n"
        "<meta charset=\"UTF-8\"/>\n<title>Velmora results</title>\n<style>");
    // The style sheet goes in without escaping, and the page is XML, so `Style` must not contain
    // an ampersand or a less-than sign. It must also keep to Latin-1.
    out += QString::fromLatin1(Style) + QStringLiteral("</style>\n</head>\n<body>\n");
    out += QStringLiteral("<h1>Velmora results</h1>\n<p>%1 attempt%2 at %3 test%4.</p>\n")
               .arg(attempts)
               .arg(attempts == 1 ? QString() : QStringLiteral("s"))
               .arg(tests.size())
               .arg(tests.size() == 1 ? QString() : QStringLiteral("s"));
    return out + QStringLiteral("<p class=\"analysed\">Analysed: ") + xmlText(analysed) +
           QStringLiteral(".</p>\n");
}

QString pageEnd(const std::vector<Problem>& problems) {
    QString out;
    if (!problems.empty()) {
        out += QStringLiteral("<section class=\"problems\">\n<h2>Not read</h2>\n<ul>\n");
        for (const Problem& p : problems) {
            out += QStringLiteral("<li>") + xmlText(problemText(p)) + QStringLiteral("</li>\n");
        }
        out += QStringLiteral("</ul>\n</section>\n");
    }
    return out + QStringLiteral("</body>\n</html>\n");
}

// The page one part after another: its start, each test's section (its attempts a row at a
// time), the students' sections, then its end.
class PageParts {
public:
    // Keeps `tests` by reference and gives studentSections() the same vector to point into, while
    // `problems` and `analysed` are copied and need not outlive the call.
    PageParts(const std::vector<TestSummary>& tests, const std::vector<Problem>& problems,
              const QString& analysed, bool students)
        : withStudents_(students),
          tests_(tests),
          problems_(problems),
          analysed_(analysed),
          students_(studentSections(tests)) {}

    // True means call again, not that text was added: the calls that move on from the tests or
    // from the students append nothing. A test with 3 attempts takes 5 calls: its opening, 3 rows
    // and its end.
    bool operator()(QString& out) {
        switch (step_) {
            case Step::Start:
                out += pageStart(tests_, analysed_);
                step_ = Step::Tests;
                return true;
            case Step::Tests:
                if (test_ == tests_.size()) {
                    step_ = withStudents_ ? Step::Students : Step::End;
                    return true;
                }
                if (attempt_ < 0) {
                    out += attemptsTableStart(tests_[test_], int(test_) + 1);
                    attempt_ = 0;
                } else if (size_t(attempt_) < tests_[test_].attempts.size()) {
                    out += attemptRow(tests_[test_].attempts[size_t(attempt_++)]);
                } else {
                    out += testSectionEnd(tests_[test_++]);
                    // Back to -1, so that the next call opens the next test's section instead of
                    // looking for a row.
                    attempt_ = -1;
                }
                return true;
            case Step::Students:
                // The callable keeps its own position, so it is called until it reports false, and
                // that last call only changes the step.
                if (!students_(out)) step_ = Step::End;
                return true;
            case Step::End:
                out += pageEnd(problems_);
                step_ = Step::Done;
                return true;
            case Step::Done:
                break;
        }
        return false;
    }

private:
    enum class Step { Start, Tests, Students, End, Done };
    bool withStudents_;
    const std::vector<TestSummary>& tests_;
    std::vector<Problem> problems_;
    QString analysed_;
    TextParts students_;
    Step step_ = Step::Start;
    size_t test_ = 0;
    qsizetype attempt_ = -1;  // -1: the test's section not yet begun
};

}  // namespace

QString xmlText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        // Valid pairs are copied whole before the check below, which would otherwise drop both
        // halves.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
            continue;
        }
        // Any surrogate that gets this far is unpaired. XML 1.0 allows neither these nor U+FFFE
        // and U+FFFF, and a single one would make an XML parser reject the whole page.
        if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF) continue;
        // Of the control characters below 0x20, XML 1.0 allows only tab, line feed and carriage
        // return.
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r') continue;
        // Both kinds of quote are escaped too, so the result fits inside attribute values as well
        // as between tags. Text must pass through here only once, as a second pass would escape
        // the ampersands of the entities again.
        switch (u) {
            case '&':
                out += QLatin1String("&amp;");
                break;
            case '<':
                out += QLatin1String("&lt;");
                break;
            case '>':
                out += QLatin1String("&gt;");
                break;
            case '"':
                out += QLatin1String("&quot;");
                break;
            case '\'':
                out += QLatin1String("&#39;");
                break;
            default:
                out += c;
        }
    }
    return out;
}

ChunkSource htmlReport(const std::vector<TestSummary>& tests, const std::vector<Problem>& problems,
                       const QString& analysed, bool students) {
    return utf8Pieces(PageParts(tests, problems, analysed, students));
}

}  // namespace velmora
