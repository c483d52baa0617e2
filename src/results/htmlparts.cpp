// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/htmlparts.h"

#include "results/htmlreport.h"
#include "results/reporttexts.h"
#include "results/statsreport.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <map>
#include <memory>

namespace velmora {

namespace {

// Builds tables and per-student sections of the results page as XHTML strings. Plain text is
// escaped once, in cell() and headCell() or by a direct call of xmlText(), so row() and the table
// functions can join finished markup as it stands. head() leaves a tbody open, and its caller adds
// the rows, then closes the body and the table. Whole tables come back as one string, while
// studentSections() groups the attempts first and returns a callable that appends one part per
// call and keeps its place between calls.
QString row(const QStringList& cells) {
    return QStringLiteral("<tr>") + cells.join(QString()) + QStringLiteral("</tr>\n");
}

// A table's header row; the columns `numbers` names hold numbers.
QString head(const QStringList& names, const QList<qsizetype>& numbers) {
    QString out = QStringLiteral("<thead><tr>");
    for (qsizetype i = 0; i < names.size(); ++i) {
        out += headCell(names[i], numbers.contains(i));
    }
    return out + QStringLiteral("</tr></thead>\n<tbody>\n");
}

// The question as shown to the student, from its stationary and fluid part.
QString shownQuestion(const Attempt& a, const AnsweredQuestion& q) {
    if (q.key == NoText) return QStringLiteral("(not known)");
    QString shown = a.textOf(q.key).toString();
    // The character at index `stationarySize` gives way to a space: with a size of 5, the sixth
    // character is replaced and the length stays the same. A negative size, or one at or past the
    // end, leaves the text as it is, which also keeps the index in range.
    if (q.stationarySize >= 0 && q.stationarySize < shown.size()) {
        shown[q.stationarySize] = QLatin1Char(' ');
    }
    return shown;
}

QString answersTable(const Attempt& a) {
    QString out = QStringLiteral("<table class=\"answers\">\n") +
                  head({QStringLiteral("#"), QStringLiteral("Question"), QStringLiteral("Chosen"),
                        QStringLiteral("Right answer"), QStringLiteral("Result")},
                       {0});
    for (qsizetype i = 0; i < a.questionCount(); ++i) {
        const AnsweredQuestion q = a.question(i);
        out += row({cell(QString::number(i + 1), true), cell(shownQuestion(a, q)),
                    cell(a.textOf(q.chosen).toString()), cell(a.textOf(q.correctAnswer).toString()),
                    cell(q.correct ? QStringLiteral("right") : QStringLiteral("wrong"))});
    }
    return out + QStringLiteral("</tbody>\n</table>\n");
}

}  // namespace

// Takes plain text, since xmlText() runs here; markup passed in would show up as literal tags.
// Class "n" is what the page's style sheet aligns to the right.
QString cell(const QString& text, bool number) {
    return (number ? QStringLiteral("<td class=\"n\">") : QStringLiteral("<td>")) + xmlText(text) +
           QStringLiteral("</td>");
}

QString headCell(const QString& text, bool number) {
    return (number ? QStringLiteral("<th class=\"n\">") : QStringLiteral("<th>")) + xmlText(text) +
           QStringLiteral("</th>");
}

namespace {

// Under the figures of a test with few attempts, that they say little yet.
QString cautionParagraph(const TestSummary& t) {
    const QString caution = fewAttemptsCaution(t);
    // No caution gives no paragraph at all, so callers can append the result unconditionally.
    if (caution.isEmpty()) return {};
    return QStringLiteral("<p class=\"caution\">") + xmlText(caution) + QStringLiteral(".</p>\n");
}

// What the figures rest on.
QString figureNotes(const TestSummary& t) {
    return QStringLiteral("<p class=\"figure-note\">") + xmlText(kr20Coverage(t)) +
           QStringLiteral(".</p>\n") + cautionParagraph(t);
}

}  // namespace

QString testFiguresTable(const TestSummary& t) {
    const TestFigures& f = t.figures;
    QString out =
        QStringLiteral("<table class=\"figures\">\n<caption>Test statistics</caption>\n") +
        head({QStringLiteral("Attempts"), QStringLiteral("Students"), QStringLiteral("Questions"),
              QStringLiteral("Mean %"), QStringLiteral("Chance %"), QStringLiteral("Median %"),
              QStringLiteral("SD %"), QStringLiteral("Lowest %"), QStringLiteral("Highest %"),
              QStringLiteral("KR-20"), QStringLiteral("SEM %")},
             {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // The cells must keep the order of the names above, as only position ties a figure to its
    // column.
    out += row({cell(QString::number(t.attempts.size()), true),
                cell(QString::number(f.students), true),
                cell(QString::number(t.questions.size()), true), cell(figureText(f.mean, 2), true),
                cell(figureText(ChancePercent, 0), true), cell(figureText(f.median, 2), true),
                cell(figureText(f.sd, 2), true), cell(figureText(f.lowest, 2), true),
                cell(figureText(f.highest, 2), true), cell(figureText(f.kr20, 3), true),
                cell(figureText(f.sem, 2), true)});
    return out + QStringLiteral("</tbody>\n</table>\n") + figureNotes(t);
}

QString itemTable(const TestSummary& t) {
    QString out =
        QStringLiteral("<table class=\"items\">\n<caption>Item analysis</caption>\n") +
        head({QStringLiteral("Question"), QStringLiteral("Correct Answer"),
              QStringLiteral("Attempts"), QStringLiteral("Right"), QStringLiteral("Facility"),
              QStringLiteral("Discrimination"), QStringLiteral("Item-total r"),
              QStringLiteral("Wrong choices"), QStringLiteral("Look again")},
             {2, 3, 4, 5, 6});
    for (const QuestionFigures& q : t.questions) {
        const QStringList why = lookAgain(q);
        // Put together by hand instead of with row(), because the tr may need a class. A question
        // is marked when lookAgain() gives at least one reason, and the reasons fill the last
        // cell.
        out +=
            (why.isEmpty() ? QStringLiteral("<tr>") : QStringLiteral("<tr class=\"look-again\">")) +
            cell(q.shown) + cell(q.correctAnswer) + cell(QString::number(q.asked), true) +
            cell(QString::number(q.right), true) + cell(figureText(q.facility(), 3), true) +
            cell(figureText(q.discrimination, 3), true) + cell(figureText(q.itemTotal, 3), true) +
            cell(allWrongChoicesText(q)) + cell(why.join(QStringLiteral("; "))) +
            QStringLiteral("</tr>\n");
    }
    return out + QStringLiteral("</tbody>\n</table>\n") + cautionParagraph(t);
}

TextParts studentSections(const std::vector<TestSummary>& tests) {
    // Each student's attempts, by test and then by time, as the tests hold them.
    using Attempts = std::vector<std::pair<const TestSummary*, const Attempt*>>;
    // The map sorts the students by name, and attempts under the same name, from whatever test,
    // end up in one section. It sits behind a shared pointer because the callable below holds an
    // iterator into it: copying or moving the callable must not move the map. The pointers stored
    // here lead into `tests`, so that vector must not change while parts are drawn.
    auto students = std::make_shared<std::map<QString, Attempts>>();
    for (const TestSummary& t : tests) {
        for (const Attempt& a : t.attempts) (*students)[a.student()].emplace_back(&t, &a);
    }
    // A student's section is given in parts: its heading, a row of the attempts table per
    // attempt, the table's end, then each attempt's answers.
    enum class Step { Heading, Rows, Answers };
    // Called until it returns false. A student with 2 attempts takes 7 calls: the heading, 2 rows,
    // the table's end, 2 answer tables and the section's end. Copies of the callable share the
    // map, but each has its own position.
    return [students, at = students->cbegin(), step = Step::Heading, i = size_t(0),
            index = 0](QString& out) mutable {
        if (at == students->cend()) return false;
        const auto& [name, attempts] = *at;
        switch (step) {
            case Step::Heading:
                out += QStringLiteral("<section class=\"student\" id=\"student-") +
                       QString::number(++index) + QStringLiteral("\">\n<h2>Student: ") +
                       xmlText(name) +
                       QStringLiteral("</h2>\n<table class=\"student-attempts\">\n") +
                       head({QStringLiteral("Test"), QStringLiteral("Attempt"),
                             QStringLiteral("Date and time"), QStringLiteral("Score"),
                             QStringLiteral("Percent")},
                            {1, 3, 4});
                step = Step::Rows;
                i = 0;
                return true;
            case Step::Rows:
                // `i` walks the attempts twice, once for the rows and once for the answers, so it
                // goes back to 0 when the step changes.
                if (i < attempts.size()) {
                    const auto& [test, a] = attempts[i++];
                    out += row({cell(test->title),
                                cell(a->number > 0 ? QString::number(a->number) : QString(), true),
                                cell(attemptTime(*a)), cell(attemptScore(*a), true),
                                cell(percentFigure(attemptPercent(*a)), true)});
                    return true;
                }
                out += QStringLiteral("</tbody>\n</table>\n");
                step = Step::Answers;
                i = 0;
                return true;
            case Step::Answers:
                if (i < attempts.size()) {
                    const auto& [test, a] = attempts[i++];
                    out += QStringLiteral("<details>\n<summary>") +
                           xmlText(test->title + QStringLiteral(", ") + attemptTime(*a) +
                                   QStringLiteral(": ") + attemptScore(*a)) +
                           QStringLiteral("</summary>\n") + answersTable(*a) +
                           QStringLiteral("</details>\n");
                    return true;
                }
                // The step goes back to Heading before the next call, which then either starts the
                // next student or finds the end of the map and stops.
                out += QStringLiteral("</section>\n");
                step = Step::Heading;
                ++at;
                return true;
        }
        return false;
    };
}

}  // namespace velmora
