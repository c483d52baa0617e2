// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/textreport.h"

#include "results/reporttexts.h"
#include "results/texttable.h"
#include "terminal/terminaltext.h"

#include <QStringList>

#include <algorithm>

namespace velmora {

namespace {

// Produces the terminal report as a generator: a call appends one part to the caller's string and
// returns true, and once every test is done it returns false and appends nothing. A test gives a
// heading with the column heads, then a row for each attempt, then its questions in one block. The
// place reached is kept in test_, attempt_ and started_ between calls. attemptCells serves both
// the measuring and the writing of a row, so the widths fit what is written.
QStringList attemptCells(const Attempt& a) {
    return {attemptTime(a), a.student(), attemptScore(a), percentFigure(attemptPercent(a))};
}

// The tests one part after another: a test's heading with the widths of its attempts' table,
// then each attempt's row, then its questions.
class TextReportParts {
public:
    explicit TextReportParts(const std::vector<TestSummary>& tests) : tests_(tests) {}

    bool operator()(QString& out) {
        if (test_ == tests_.size()) return false;
        const TestSummary& t = tests_[test_];
        if (!started_) {
            started_ = true;
            attempt_ = 0;
            if (test_ > 0) out += QLatin1Char('\n');
            out += QStringLiteral("Test \"%1\": %2\n\n").arg(terminalText(t.title), testLine(t));
            attempts_ = StreamedColumns({false, false, true, true});
            attempts_.widen(Head);
            // Every attempt is measured before the first row goes out, since a row already handed
            // on cannot be padded again. The cells are made a second time when their row is
            // written, so they are never held together.
            for (const Attempt& a : t.attempts) attempts_.widen(attemptCells(a));
            out += attempts_.line(Head, Indent);
            return true;
        }
        if (attempt_ < t.attempts.size()) {
            out += attempts_.line(attemptCells(t.attempts[attempt_++]), Indent);
            return true;
        }
        questions(t, out);
        // With started_ cleared, the next call opens the next test. Two tests with 3 and 0
        // attempts give 5 parts, then 2, and the eighth call returns false.
        started_ = false;
        ++test_;
        return true;
    }

private:
    static void questions(const TestSummary& t, QString& out) {
        out += QStringLiteral("\n  Questions, hardest first:\n");
        std::vector<QStringList> rows{{QStringLiteral("Right"), QStringLiteral("Asked"),
                                       QStringLiteral("Question"),
                                       QStringLiteral("Wrong choice picked most")}};
        for (const QuestionFigures& q : t.questions) {
            rows.push_back({percentFigure(q.percentRight()) + QLatin1String(" %"),
                            QString::number(q.asked), q.shown, wrongChoiceText(q)});
        }
        out += alignedColumns(rows, {true, true, false, false}, Indent);
        if (t.unknownQuestions > 0) {
            out += QStringLiteral(
                       "  (%1 answer%2 counted for the score only: the question "
                       "could not be told)\n")
                       .arg(t.unknownQuestions)
                       .arg(t.unknownQuestions == 1 ? QString() : QStringLiteral("s"));
        }
    }

    inline static const QStringList Head{QStringLiteral("Date and time"), QStringLiteral("Student"),
                                         QStringLiteral("Score"), QStringLiteral("Percent")};
    inline static const QString Indent = QStringLiteral("  ");
    const std::vector<TestSummary>& tests_;
    size_t test_ = 0, attempt_ = 0;
    bool started_ = false;
    // Has no columns until a test's heading replaces it, so that part must come before any row.
    StreamedColumns attempts_{{}};
};

}  // namespace

TextParts textReport(const std::vector<TestSummary>& tests) {
    return TextReportParts(tests);
}

}  // namespace velmora
