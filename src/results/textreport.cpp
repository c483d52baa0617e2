// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/textreport.h"

#include "results/reporttexts.h"
#include "results/texttable.h"
#include "terminal/terminaltext.h"

#include <QStringList>

#include <algorithm>

namespace velmora {

namespace {

// A table of columns padded to their widest cell; `right` columns are aligned to the right.
class Table {
public:
    explicit Table(std::vector<bool> right) : right_(std::move(right)) {}
    void row(QStringList cells) { rows_.push_back(std::move(cells)); }
    QString text(const QString& indent) const { return alignedColumns(rows_, right_, indent); }

private:
    std::vector<bool> right_;
    std::vector<QStringList> rows_;
};

}  // namespace

QString textReport(const std::vector<TestSummary>& tests) {
    QString out;
    for (const TestSummary& t : tests) {
        if (!out.isEmpty()) out += QLatin1Char('\n');
        out += QStringLiteral("Test \"%1\": %2\n\n").arg(terminalText(t.title), testLine(t));
        Table attempts({false, false, true, true});
        attempts.row({QStringLiteral("Date and time"), QStringLiteral("Student"),
                      QStringLiteral("Score"), QStringLiteral("Percent")});
        for (const Attempt& a : t.attempts) {
            attempts.row(
                {attemptTime(a), a.student, attemptScore(a), percentFigure(attemptPercent(a))});
        }
        out += attempts.text(QStringLiteral("  "));
        out += QStringLiteral("\n  Questions, hardest first:\n");
        Table questions({true, true, false, false});
        questions.row({QStringLiteral("Right"), QStringLiteral("Asked"), QStringLiteral("Question"),
                       QStringLiteral("Wrong choice picked most")});
        for (const QuestionFigures& q : t.questions) {
            questions.row({percentFigure(q.percentRight()) + QLatin1String(" %"),
                           QString::number(q.asked), q.shown, wrongChoiceText(q)});
        }
        out += questions.text(QStringLiteral("  "));
        if (t.unknownQuestions > 0) {
            out += QStringLiteral(
                       "  (%1 answer%2 counted for the score only: the question "
                       "could not be told)\n")
                       .arg(t.unknownQuestions)
                       .arg(t.unknownQuestions == 1 ? QString() : QStringLiteral("s"));
        }
    }
    return out;
}

}  // namespace velmora
