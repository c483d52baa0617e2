// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/statsreport.h"

#include "results/csvreport.h"
#include "results/reporttexts.h"
#include "results/texttable.h"
#include "terminal/terminaltext.h"

#include <cmath>

namespace velmora {

namespace {

QByteArray csvBytes(const QString& text) {
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QString csvRow(const QStringList& fields) {
    return fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
}

QString number(const std::optional<double>& value, int decimals) {
    return csvField(figureText(value, decimals), false);
}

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
    return QString::number(std::abs(*value) < half ? 0.0 : *value, 'f', decimals);
}

QStringList lookAgain(const QuestionFigures& q) {
    QStringList why;
    // A question that everyone or no one got right separates no one; its facility says so.
    if (q.discrimination && q.right > 0 && q.right < q.asked) {
        if (*q.discrimination < 0) {
            why << QStringLiteral(
                "negative discrimination: stronger students got it wrong "
                "more often");
        } else if (*q.discrimination < 0.1) {
            why << QStringLiteral("discrimination near zero");
        }
    }
    if (q.asked > 0 && q.facility() > 0.9) why << QStringLiteral("very easy (facility above 0.9)");
    if (q.asked > 0 && q.facility() < 0.2) why << QStringLiteral("very hard (facility below 0.2)");
    return why;
}

QByteArray testsCsv(const std::vector<TestSummary>& tests, const QString& analysed) {
    QString out =
        csvRow({QStringLiteral("Test"), QStringLiteral("Attempts"), QStringLiteral("Students"),
                QStringLiteral("Questions"), QStringLiteral("Mean %"), QStringLiteral("Chance %"),
                QStringLiteral("Median %"), QStringLiteral("SD %"), QStringLiteral("Lowest %"),
                QStringLiteral("Highest %"), QStringLiteral("KR-20"), QStringLiteral("SEM %"),
                QStringLiteral("KR-20 questions"), QStringLiteral("KR-20 and SEM"),
                QStringLiteral("Caution"), QStringLiteral("Analysed")});
    for (const TestSummary& t : tests) {
        QStringList row{csvField(t.title)};
        for (const QString& cell : testFigureCells(t)) row << csvField(cell, false);
        row << QString::number(t.figures.commonQuestions) << csvField(kr20Coverage(t))
            << csvField(fewAttemptsCaution(t)) << csvField(analysed);
        out += csvRow(row);
    }
    return csvBytes(out);
}

QByteArray itemsCsv(const std::vector<TestSummary>& tests, const QString& analysed) {
    QString out = csvRow(
        {QStringLiteral("Test"), QStringLiteral("Position"), QStringLiteral("Stationary"),
         QStringLiteral("Question"), QStringLiteral("Correct Answer"), QStringLiteral("Attempts"),
         QStringLiteral("Right"), QStringLiteral("Facility"), QStringLiteral("Discrimination"),
         QStringLiteral("Item-total r"), QStringLiteral("Wrong choices"), QStringLiteral("Caution"),
         QStringLiteral("Analysed")});
    for (const TestSummary& t : tests) {
        const QString caution = csvField(fewAttemptsCaution(t));
        for (const QuestionFigures& q : t.questions) {
            out += csvRow({csvField(t.title), QString::number(q.position),
                           csvField(q.stationary.trimmed()), csvField(q.fluid.trimmed()),
                           csvField(q.correctAnswer.trimmed()), QString::number(q.asked),
                           QString::number(q.right), number(q.facility(), 3),
                           number(q.discrimination, 3), number(q.itemTotal, 3),
                           csvField(allWrongChoicesText(q)), caution, csvField(analysed)});
        }
    }
    return csvBytes(out);
}

QByteArray matrixCsv(const std::vector<TestSummary>& tests, const QString& analysed) {
    QStringList header{QStringLiteral("Test"), QStringLiteral("Student"), QStringLiteral("Attempt"),
                       QStringLiteral("Date and time"), QStringLiteral("Percent")};
    // One column per question in the order of the test, headed by its position and text.
    std::vector<size_t> firstColumn;
    size_t columns = 0;
    for (const TestSummary& t : tests) {
        firstColumn.push_back(columns);
        std::vector<const QuestionFigures*> inOrder(t.questions.size());
        for (const QuestionFigures& q : t.questions) inOrder[size_t(q.position - 1)] = &q;
        for (const QuestionFigures* q : inOrder) {
            const QString name = QStringLiteral("%1. %2").arg(q->position).arg(q->shown);
            header << csvField(tests.size() > 1 ? t.title + QStringLiteral(": ") + name : name);
        }
        columns += t.questions.size();
    }
    header << QStringLiteral("Analysed");
    QString out = csvRow(header);
    for (size_t ti = 0; ti < tests.size(); ++ti) {
        const TestSummary& t = tests[ti];
        for (size_t ai = 0; ai < t.attempts.size(); ++ai) {
            const Attempt& a = t.attempts[ai];
            std::vector<QString> cells(columns);
            const std::vector<qint32>& places = t.places[ai];
            for (size_t p = 0; p < places.size(); ++p) {
                if (places[p] < 0) continue;
                const QuestionFigures& q = t.questions[size_t(places[p])];
                QString& cell = cells[firstColumn[ti] + size_t(q.position - 1)];
                // A question asked twice in one attempt counts as its first answer.
                if (cell.isEmpty())
                    cell = a.questions[p].correct ? QStringLiteral("1") : QStringLiteral("0");
            }
            QStringList row{csvField(t.title), csvField(a.student),
                            a.number > 0 ? QString::number(a.number) : QString(),
                            csvField(attemptTime(a)), percentFigure(attemptPercent(a))};
            for (QString& c : cells) row << std::move(c);
            row << csvField(analysed);
            out += csvRow(row);
        }
    }
    return csvBytes(out);
}

QString statisticsText(const std::vector<TestSummary>& tests, const QString& analysed) {
    QString out = QStringLiteral("\nTest statistics (%1):\n").arg(terminalText(analysed));
    std::vector<QStringList> rows{
        {QStringLiteral("Test"), QStringLiteral("Attempts"), QStringLiteral("Students"),
         QStringLiteral("Questions"), QStringLiteral("Mean %"), QStringLiteral("Chance %"),
         QStringLiteral("Median %"), QStringLiteral("SD %"), QStringLiteral("Lowest %"),
         QStringLiteral("Highest %"), QStringLiteral("KR-20"), QStringLiteral("SEM %")}};
    for (const TestSummary& t : tests) rows.push_back(QStringList{t.title} + testFigureCells(t));
    std::vector<bool> right(rows.front().size(), true);
    right[0] = false;
    out += alignedColumns(rows, right, QStringLiteral("  "));
    // What the figures of each test rest on.
    for (const TestSummary& t : tests) {
        out +=
            terminalText(t.title) + QStringLiteral(": ") + kr20Coverage(t) + QStringLiteral(".\n");
        if (const QString caution = fewAttemptsCaution(t); !caution.isEmpty()) {
            out += terminalText(t.title) + QStringLiteral(": ") + caution + QStringLiteral(".\n");
        }
    }

    std::vector<QStringList> flagged{
        {QStringLiteral("Test"), QStringLiteral("Facility"), QStringLiteral("Discrimination"),
         QStringLiteral("Item-total r"), QStringLiteral("Question"), QStringLiteral("Why")}};
    for (const TestSummary& t : tests) {
        for (const QuestionFigures& q : t.questions) {
            const QStringList why = lookAgain(q);
            if (why.isEmpty()) continue;
            flagged.push_back({t.title, figureText(q.facility(), 3),
                               figureText(q.discrimination, 3), figureText(q.itemTotal, 3), q.shown,
                               why.join(QStringLiteral("; "))});
        }
    }
    if (flagged.size() == 1) return out + QStringLiteral("\nNo question to look at again.\n");
    out += QStringLiteral("\nQuestions to look at again:\n");
    out += alignedColumns(flagged, {false, true, true, true, false, false}, QStringLiteral("  "));
    return out;
}

}  // namespace velmora
