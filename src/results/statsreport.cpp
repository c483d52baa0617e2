// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/statsreport.h"

#include "results/csvreport.h"
#include "results/reporttexts.h"
#include "results/textpieces.h"
#include "results/texttable.h"
#include "terminal/terminaltext.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Joins the fields as they stand, without quoting, so a caller passes free text through csvField
// first; plain numbers and the fixed headings go in bare.
QString csvRow(const QStringList& fields) {
    return fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
}

// An undefined figure comes out of figureText as an empty string, so its cell stays empty instead
// of reading 0.
QString number(const std::optional<double>& value, int decimals) {
    return csvField(figureText(value, decimals), false);
}

// Used by both testsCsv and the terminal's table, which put the title in front. The order must
// stay that of the headings in both places: a cell added or moved here needs the same change in
// the heading row of testsCsv, in FiguresHead and in the column list of figures_.
QStringList testFigureCells(const TestSummary& t) {
    const TestFigures& f = t.figures;
    return {QString::number(t.attempts.size()),
            QString::number(f.students),
            QString::number(t.questions.size()),
            figureText(f.mean, 2),
            figureText(ChancePercent, 0),
            figureText(f.median, 2),
            figureText(f.sd, 2),
            figureText(f.lowest, 2),
            figureText(f.highest, 2),
            figureText(f.kr20, 3),
            figureText(f.sem, 2)};
}

}  // namespace

QString figureText(const std::optional<double>& value, int decimals) {
    if (!value) return QString();
    // A figure that rounds to zero is written without a sign.
    const double half = 0.5 * std::pow(10.0, -decimals);
    // With 2 decimals the limit is 0.005: -0.004 is written 0.00, not -0.00, while -0.006 is
    // written -0.01. QString::number ignores the locale, so the decimal separator is a point that
    // cannot clash with the commas of the CSV.
    return QString::number(std::abs(*value) < half ? 0.0 : *value, 'f', decimals);
}

// An empty list means the question is not flagged; the list of flagged questions and the cautions
// after it both rely on this, so they agree on which questions count. One question can have two
// reasons, for instance a discrimination of -0.2 with a facility of 0.95.
QStringList lookAgain(const QuestionFigures& q) {
    QStringList why;
    // A question that everyone or no one got right separates no one; its facility says so.
    if (q.discrimination && q.right > 0 && q.right < q.asked) {
        // The two reasons exclude each other: -0.05 is reported as negative only, 0 and 0.05 as
        // near zero, and exactly 0.1 as neither.
        if (*q.discrimination < 0) {
            why << QStringLiteral(
                "negative discrimination: stronger students got it wrong "
                "more often");
        } else if (*q.discrimination < 0.1) {
            why << QStringLiteral("discrimination near zero");
        }
    }
    // A question asked of no one gets no reason from its facility. Both limits are strict, so 0.9
    // and 0.2 themselves are not flagged.
    if (q.asked > 0 && q.facility() > 0.9) why << QStringLiteral("very easy (facility above 0.9)");
    if (q.asked > 0 && q.facility() < 0.2) why << QStringLiteral("very hard (facility below 0.2)");
    return why;
}

// The lambda keeps its place between calls in its own captures: the first call gives the header,
// each later one the row of one test, and false says that nothing is left. `tests` is captured by
// reference and `analysed` by value, so only the former has to stay alive. Without tests the table
// is its header alone.
ChunkSource testsCsv(const std::vector<TestSummary>& tests, const QString& analysed) {
    return utf8Pieces(
        [&tests, analysed, header = true, t = size_t(0)](QString& out) mutable {
            if (header) {
                header = false;
                out += csvRow({QStringLiteral("Test"), QStringLiteral("Attempts"),
                               QStringLiteral("Students"), QStringLiteral("Questions"),
                               QStringLiteral("Mean %"), QStringLiteral("Chance %"),
                               QStringLiteral("Median %"), QStringLiteral("SD %"),
                               QStringLiteral("Lowest %"), QStringLiteral("Highest %"),
                               QStringLiteral("KR-20"), QStringLiteral("SEM %"),
                               QStringLiteral("KR-20 questions"), QStringLiteral("KR-20 and SEM"),
                               QStringLiteral("Caution"), QStringLiteral("Analysed")});
                return true;
            }
            if (t == tests.size()) return false;
            const TestSummary& test = tests[t++];
            QStringList row{csvField(test.title)};
            for (const QString& cell : testFigureCells(test)) row << csvField(cell, false);
            // These four cells follow the title and the shared figures in the order of the last
            // four headings above.
            row << QString::number(test.figures.commonQuestions) << csvField(kr20Coverage(test))
                << csvField(fewAttemptsCaution(test)) << csvField(analysed);
            out += csvRow(row);
            return true;
        },
        QByteArray(CsvByteOrderMark));
}

// Works as testsCsv does, but with two cursors, `t` for the test and `i` for the next question in
// it. Rows follow the order of the `questions` vector; the place in the test is given by the
// Position column.
ChunkSource itemsCsv(const std::vector<TestSummary>& tests, const QString& analysed) {
    return utf8Pieces(
        [&tests, analysed, header = true, t = size_t(0), i = size_t(0)](QString& out) mutable {
            if (header) {
                header = false;
                out += csvRow({QStringLiteral("Test"), QStringLiteral("Position"),
                               QStringLiteral("Stationary"), QStringLiteral("Question"),
                               QStringLiteral("Correct Answer"), QStringLiteral("Attempts"),
                               QStringLiteral("Right"), QStringLiteral("Facility"),
                               QStringLiteral("Discrimination"), QStringLiteral("Item-total r"),
                               QStringLiteral("Wrong choices"), QStringLiteral("Caution"),
                               QStringLiteral("Analysed")});
                return true;
            }
            // Moves on only when the current test has no question left, and starts the next one at
            // 0. After both questions of a two-question first test, `t` is 0 and `i` is 2, so the
            // loop goes to `t` 1 and `i` 0. Tests without questions are passed over and give no
            // row.
            for (; t < tests.size(); ++t, i = 0) {
                if (i < tests[t].questions.size()) break;
            }
            if (t == tests.size()) return false;
            const QuestionFigures& q = tests[t].questions[i++];
            out += csvRow({csvField(tests[t].title), QString::number(q.position),
                           csvField(q.stationary.trimmed()), csvField(q.fluid.trimmed()),
                           csvField(q.correctAnswer.trimmed()), QString::number(q.asked),
                           QString::number(q.right), number(q.facility(), 3),
                           number(q.discrimination, 3), number(q.itemTotal, 3),
                           csvField(allWrongChoicesText(q)), csvField(fewAttemptsCaution(tests[t])),
                           csvField(analysed)});
            return true;
        },
        QByteArray(CsvByteOrderMark));
}

namespace {

// The matrix, one test at a time: each test's header with a column for each of its own
// questions, then its rows, one attempt at a time; the tests one after another, an empty line
// between two. So the matrix grows with the answers it holds, never with the number of tests
// times all their questions, and a single test's is one table as it always was.
class MatrixRows {
public:
    // The text for the last column is quoted once here, since writeRow appends it unchanged to
    // each row.
    MatrixRows(const std::vector<TestSummary>& tests, const QString& analysed)
        : tests_(tests), analysed_(csvField(analysed)) {}

    // Each call writes one header or one row. A test with two attempts takes three calls: its
    // header, then row 0, then row 1, after which the state already points at the next test.
    bool operator()(QString& out) {
        // With no tests there is still one header, without question columns. Clearing `header_`
        // makes the next call fall through to the end test below.
        if (tests_.empty() && header_) {
            header_ = false;
            writeHeader(out, nullptr);
            return true;
        }
        if (test_ == tests_.size()) return false;
        const TestSummary& t = tests_[test_];
        if (header_) {
            header_ = false;
            if (test_ > 0) out += QStringLiteral("\r\n");
            writeHeader(out, &t);
        } else if (attempt_ < t.attempts.size()) {
            writeRow(out, t, attempt_++);
        }
        // Checked after a header as well as after a row, so a test without attempts gives its
        // header and is then left behind.
        if (attempt_ == t.attempts.size()) {
            ++test_;
            attempt_ = 0;
            header_ = true;
        }
        return true;
    }

private:
    // The header of a test's table (of no test's when there is none).
    void writeHeader(QString& out, const TestSummary* t) const {
        out += QStringLiteral("Test,Student,Attempt,Date and time,Percent");
        // One column per question in the order of the test, headed by its position and text
        // (after the test's title when there are several tests).
        std::vector<const QuestionFigures*> inOrder(t ? t->questions.size() : 0);
        if (t) {
            // Positions count from 1 and must run to the number of questions, each used once: a
            // gap would leave a null pointer for the loop below, and a larger position would write
            // past the vector.
            for (const QuestionFigures& q : t->questions) inOrder[size_t(q.position - 1)] = &q;
        }
        for (const QuestionFigures* q : inOrder) {
            const QString name = QStringLiteral("%1. %2").arg(q->position).arg(q->shown);
            out += QLatin1Char(',');
            // The heading holds the question's text, which may contain commas or quotes, so it is
            // quoted as a whole.
            out += csvField(tests_.size() > 1 ? t->title + QStringLiteral(": ") + name : name);
        }
        out += QStringLiteral(",Analysed\r\n");
    }

    // Finds the column of each answer in two steps: `places` turns the answer's place in the
    // attempt's version into an index in `t.questions`, and that question's position gives the
    // column. An index of 4 whose question has position 2 fills `cells_[1]`, under the heading
    // writeHeader put there.
    void writeRow(QString& out, const TestSummary& t, size_t ai) {
        const Attempt& a = t.attempts[ai];
        cells_.assign(t.questions.size(), 0);
        const std::vector<qint32>& places = t.places.at(a.version);
        for (qsizetype i = 0; i < a.questionCount(); ++i) {
            const qint32 place = places[size_t(a.placeOf(i))];
            // A negative index stands for no question of the table, so the answer has no column.
            if (place < 0) continue;
            char& cell = cells_[size_t(t.questions[size_t(place)].position - 1)];
            // A question asked twice in one attempt counts as its first answer.
            if (cell == 0) {
                // The character '0' is not the value 0, so a wrong first answer also counts as
                // filled: wrong and then right stays '0'.
                cell = a.correctAt(i) ? '1' : '0';
            }
        }
        out += csvRow({csvField(t.title), csvField(a.student()),
                       a.number > 0 ? QString::number(a.number) : QString(),
                       csvField(attemptTime(a)), percentFigure(attemptPercent(a))});
        // Takes off the line end csvRow added, two characters, so that the question cells continue
        // the same line.
        out.chop(2);
        for (const char c : cells_) {
            out += QLatin1Char(',');
            // The comma is written in either case, so a question not asked keeps its column and
            // later cells do not shift.
            if (c != 0) out += QLatin1Char(c);
        }
        out += QLatin1Char(',') + analysed_ + QStringLiteral("\r\n");
    }

    const std::vector<TestSummary>& tests_;
    QString analysed_;
    bool header_ = true;
    size_t test_ = 0, attempt_ = 0;
    // Kept as a member so that its memory is reused from row to row; writeRow clears it first.
    std::vector<char> cells_;  // the row's cells: '1', '0' or 0 (not asked)
};

}  // namespace

ChunkSource matrixCsv(const std::vector<TestSummary>& tests, const QString& analysed) {
    return utf8Pieces(MatrixRows(tests, analysed), QByteArray(CsvByteOrderMark));
}

namespace {

// The terminal's part one row at a time: each table's widths are taken from all of its rows
// first, so that no table is ever held whole.
class StatisticsParts {
public:
    StatisticsParts(const std::vector<TestSummary>& tests, const QString& analysed)
        : tests_(tests), analysed_(analysed) {}

    // True means "call again", not that text was added: changing step, or a test without a caution
    // to show, returns true with `out` untouched.
    bool operator()(QString& out) {
        switch (step_) {
            case Step::Figures:
                // Runs once, in the first call, which also writes the first row. The widths must
                // cover the heading and all rows before any line is written, as lines already
                // given out cannot be realigned.
                if (at_ == 0) {
                    out += QStringLiteral("\nTest statistics (%1):\n").arg(terminalText(analysed_));
                    figures_.widen(FiguresHead);
                    for (const TestSummary& t : tests_) figures_.widen(figureRow(t));
                    out += figures_.line(FiguresHead, Indent);
                }
                if (at_ < tests_.size()) {
                    out += figures_.line(figureRow(tests_[at_++]), Indent);
                    return true;
                }
                next(Step::Coverage);
                return true;
            case Step::Coverage:
                // What the figures of each test rest on.
                if (at_ < tests_.size()) {
                    const TestSummary& t = tests_[at_++];
                    const QString title = terminalText(t.title);
                    out += title + QStringLiteral(": ") + kr20Coverage(t) + QStringLiteral(".\n");
                    if (const QString caution = fewAttemptsCaution(t); !caution.isEmpty()) {
                        out += title + QStringLiteral(": ") + caution + QStringLiteral(".\n");
                    }
                    return true;
                }
                next(Step::Flagged);
                return true;
            case Step::Flagged:
                return flagged(out);
            case Step::Cautions:
                // Figures of few attempts flag questions by chance: the caution stands here
                // too.
                if (at_ < tests_.size()) {
                    const TestSummary& t = tests_[at_++];
                    const QString caution = fewAttemptsCaution(t);
                    // Stops at the first flagged question; the caution is repeated only for tests
                    // that have a row in the list above.
                    const bool listed = std::any_of(
                        t.questions.begin(), t.questions.end(),
                        [](const QuestionFigures& q) { return !lookAgain(q).isEmpty(); });
                    if (listed && !caution.isEmpty()) {
                        out += terminalText(t.title) + QStringLiteral(": ") + caution +
                               QStringLiteral(".\n");
                    }
                    return true;
                }
                step_ = Step::Done;
                return true;
            case Step::Done:
                break;
        }
        return false;
    }

private:
    enum class Step { Figures, Coverage, Flagged, Cautions, Done };

    static QStringList figureRow(const TestSummary& t) {
        return QStringList{t.title} + testFigureCells(t);
    }
    static QStringList flaggedRow(const TestSummary& t, const QuestionFigures& q,
                                  const QStringList& why) {
        return {t.title,
                figureText(q.facility(), 3),
                figureText(q.discrimination, 3),
                figureText(q.itemTotal, 3),
                q.shown,
                why.join(QStringLiteral("; "))};
    }
    // Each step walks the tests from the start, so the cursor goes back to 0 with the change.
    void next(Step step) {
        step_ = step;
        at_ = 0;
    }

    // The questions to look at again, a test's at a time.
    bool flagged(QString& out) {
        // True only in the first call: if any question is flagged, the loop below stops at it in
        // the same call with `question_` at least 1, and after that one of the two cursors stays
        // above 0.
        if (at_ == 0 && question_ == 0) {
            bool any = false;
            flaggedColumns_.widen(FlaggedHead);
            for (const TestSummary& t : tests_) {
                for (const QuestionFigures& q : t.questions) {
                    const QStringList why = lookAgain(q);
                    if (why.isEmpty()) continue;
                    any = true;
                    flaggedColumns_.widen(flaggedRow(t, q, why));
                }
            }
            if (!any) {
                out += QStringLiteral("\nNo question to look at again.\n");
                // Skips the cautions step, which would have nothing to show without a flagged
                // question.
                step_ = Step::Done;
                return true;
            }
            out += QStringLiteral("\nQuestions to look at again:\n");
            out += flaggedColumns_.line(FlaggedHead, Indent);
        }
        // Resumes after the last question written, because `question_` is advanced before the
        // question is looked at. It returns to 0 only when the loop goes on to the next test.
        for (; at_ < tests_.size(); ++at_, question_ = 0) {
            const TestSummary& t = tests_[at_];
            while (question_ < t.questions.size()) {
                const QuestionFigures& q = t.questions[question_++];
                const QStringList why = lookAgain(q);
                if (why.isEmpty()) continue;
                out += flaggedColumns_.line(flaggedRow(t, q, why), Indent);
                return true;
            }
        }
        next(Step::Cautions);
        return true;
    }

    inline static const QStringList FiguresHead{
        QStringLiteral("Test"),      QStringLiteral("Attempts"), QStringLiteral("Students"),
        QStringLiteral("Questions"), QStringLiteral("Mean %"),   QStringLiteral("Chance %"),
        QStringLiteral("Median %"),  QStringLiteral("SD %"),     QStringLiteral("Lowest %"),
        QStringLiteral("Highest %"), QStringLiteral("KR-20"),    QStringLiteral("SEM %")};
    inline static const QStringList FlaggedHead{
        QStringLiteral("Test"),           QStringLiteral("Facility"),
        QStringLiteral("Discrimination"), QStringLiteral("Item-total r"),
        QStringLiteral("Question"),       QStringLiteral("Why")};
    inline static const QString Indent = QStringLiteral("  ");

    const std::vector<TestSummary>& tests_;
    QString analysed_;
    Step step_ = Step::Figures;
    size_t at_ = 0, question_ = 0;
    // One entry per column of FiguresHead: false for the title, true for the eleven figures.
    StreamedColumns figures_{
        {false, true, true, true, true, true, true, true, true, true, true, true}};
    StreamedColumns flaggedColumns_{{false, true, true, true, false, false}};
};

}  // namespace

TextParts statisticsText(const std::vector<TestSummary>& tests, const QString& analysed) {
    return StatisticsParts(tests, analysed);
}

}  // namespace velmora
