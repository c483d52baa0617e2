// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/checktestfile.h"
#include "check/findingmessage.h"
#include "editor/livecheckworker.h"
#include "editor/questiontablemodel.h"
#include "editor/testdocument.h"

#include <QStringList>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>

namespace velmora {

namespace {

// `count` questions on capitals, each with an answer of its own.
std::vector<TestRow> capitals(int count) {
    std::vector<TestRow> rows;
    for (int i = 1; i <= count; ++i) {
        // Rows count from 0 but the numbers from 1: row 2 is State 3 with City 3. Within one call
        // no question or answer comes twice, so a repeat in a table comes from an edit.
        rows.push_back({QStringLiteral("The capital of :"), QStringLiteral("State %1").arg(i),
                        QStringLiteral("City %1").arg(i)});
    }
    return rows;
}

// Everything the check says, a line per finding.
QStringList said(const CheckResult& r) {
    // Title and summary go in by one two-argument arg call, which replaces both in a single pass,
    // so a %1 in the title is not taken for a place to fill.
    QStringList lines{QStringLiteral("verdict %1, %2 of %3 questions, name %4, summary %5")
                          .arg(int(r.verdict))
                          .arg(r.questionsUsed)
                          .arg(r.questionRecords)
                          .arg(r.testName, summaryText(r))};
    for (const Finding& f : r.findings) {
        QStringList questions;
        for (qsizetype q : f.questions) questions << QString::number(q);
        lines << QStringLiteral("%1 %2 line %3: %4 [%5]")
                     .arg(int(f.severity))
                     .arg(int(f.kind))
                     .arg(f.line)
                     .arg(findingMessage(f), questions.join(QLatin1Char(' ')));
    }
    return lines;
}

using Edit = std::function<void(QuestionTableModel&, QUndoStack&)>;

// The lambda keeps the pointer and not a copy of the text, so `text` has to outlive the Edit; the
// string literals passed below do.
Edit cell(int row, int column, const char* text) {
    return [=](QuestionTableModel& m, QUndoStack&) {
        m.setData(m.index(row, column), QString::fromUtf8(text));
    };
}
Edit title(const char* text) {
    return [=](QuestionTableModel& m, QUndoStack&) { m.setTitle(QString::fromUtf8(text)); };
}
Edit removeRows(std::vector<int> rows) {
    return [=](QuestionTableModel& m, QUndoStack&) { m.removeQuestions(rows); };
}
Edit insertRows(int at, int count) {
    return [=](QuestionTableModel& m, QUndoStack&) {
        std::vector<TestRow> rows = capitals(count);
        // The new rows ask State 1 to State <count> again, as the table's starting rows do, but
        // answer with "City 1 new" and so on: an insertion thus brings equal questions with
        // different answers.
        for (TestRow& r : rows) r.answer += QStringLiteral(" new");
        m.insertQuestions(at, rows);
    };
}
Edit move(int first, int last, int delta) {
    return [=](QuestionTableModel& m, QUndoStack&) { m.moveQuestions(first, last, delta); };
}
// A block of "a|b|c" lines pasted from a cell on.
Edit paste(int row, int column, std::initializer_list<const char*> lines) {
    // The cells are split here and not in the lambda, since the array behind an initializer_list
    // does not live on until the edit runs. Lines may differ in length: "A" is one cell, "|a" an
    // empty one and a, "||" three empty ones.
    std::vector<std::vector<QString>> block;
    for (const char* l : lines) {
        std::vector<QString> cells;
        for (const QString& c : QString::fromUtf8(l).split(QLatin1Char('|'))) cells.push_back(c);
        block.push_back(cells);
    }
    return [=](QuestionTableModel& m, QUndoStack&) { m.pasteCells(row, column, block); };
}
Edit clear(std::vector<std::pair<int, int>> cells) {
    return [=](QuestionTableModel& m, QUndoStack&) { m.clearCells(cells); };
}
Edit undo(int steps = 1) {
    return [=](QuestionTableModel&, QUndoStack& u) {
        for (int i = 0; i < steps; ++i) u.undo();
    };
}
Edit redo() {
    return [](QuestionTableModel&, QUndoStack& u) { u.redo(); };
}
Edit reopen(int count) {
    return [=](QuestionTableModel& m, QUndoStack&) {
        (void)m.reset(QStringLiteral("Again"), capitals(count));
    };
}

struct Sequence {
    const char* what;
    int rows;
    std::vector<Edit> edits;
};

}  // namespace

// After every edit of a sequence, undo and redo among them, the check kept from the table's
// changes says exactly what the checker says of the whole file a save would write.
TEST(IncrementalCheck, SaysWhatTheWholeFileCheckSaysAfterEveryEdit) {
    // In the small test, row 2 gets City 5, which row 4 has already, and later row 4 gets City 4
    // with a space in front, next to row 3's City 4, so one clash goes as a near one comes. Its
    // removal of rows 0 to 6 empties the table before three rows are inserted. In the second
    // sequence cell(700, 1) names a row that the table, 505 rows long at that step, does not have.
    const Sequence sequences[] = {
        {"a small test",
         7,
         {cell(2, 2, "City 5"), cell(1, 1, "State 3"), cell(0, 0, ""), cell(4, 2, " City 4"),
          title(""), title(" Caps "), removeRows({0, 1}), undo(), redo(), undo(),
          paste(0, 2, {"A", "A", "B", "B", "C", "C", "A"}), cell(3, 2, ""),
          paste(0, 0, {"||", "||"}), removeRows({0, 1, 2, 3, 4, 5, 6}), insertRows(0, 3), undo(2),
          reopen(2)}},
        {"rows past those the loader keeps",
         505,
         {insertRows(0, 1), removeRows({3}), move(496, 497, 1), move(498, 499, -1),
          paste(495, 1, {"x|Same", "x|Same", "y|Same", "y|Other", "|", "|"}), cell(500, 1, "EOT"),
          cell(10, 2, "EOT"), clear({{10, 2}}), cell(499, 0, "EOT"), title("EOT"), undo(),
          cell(700, 1, "EOT"), removeRows({499, 500}), undo(3),
          removeRows({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), insertRows(400, 120), undo(20)}},
        {"own wrong answers",
         520,
         {cell(497, 3, "City 498"),
          cell(498, 3, "City 499"),
          cell(2, 3, "Lyon"),
          cell(7, 3, "Nice"),
          cell(7, 4, "Metz"),
          cell(2, 4, "City 3"),
          cell(2, 3, "City 3"),
          cell(510, 4, "x"),
          cell(511, 3, "y"),
          cell(511, 4, "y"),
          paste(600, 3,
                {"|a", "|b", "c|c", "|d", "e|e|e", "|f", "g|g", "|h", "|i", "j|j", "|k", "|l",
                 "m|m", "|n", "|o", "p|p", "|q", "|r"}),
          removeRows({0}),
          insertRows(0, 2),
          cell(0, 3, "City 1 new"),
          move(600, 605, -1),
          cell(3, 1, "EOT"),
          undo(),
          cell(515, 2, "EOT"),
          undo(),
          undo(3),
          clear({{1, 3}, {8, 3}, {8, 4}}),
          undo(30),
          redo(),
          redo()}},
        {"many findings of a kind",
         30,
         {paste(0, 2, {"", "", "", "", "", "", "", "", "", "", "", "", ""}),
          paste(0, 1, {" a", " b", " c", " d", " e", " f", " g", " h", " i", " j", " k", " l"}),
          paste(14, 0,
                {"s|q|A", "s|q|A", "s|q|B", "s|q|B", "s|q|C", "s|q|C", "s|q|D", "s|q|D", "s|q|E",
                 "s|q|E", "s|q|F", "s|q|F"}),
          undo(), undo(), undo()}},
    };
    for (const Sequence& s : sequences) {
        QUndoStack undoStack;
        QuestionTableModel model(undoStack);
        (void)model.reset(QStringLiteral("Caps"), capitals(s.rows));
        // checkNow returns its result, so the callback has nothing to do here. The worker is
        // declared last and so destroyed first, while the model it follows still exists.
        LiveCheckWorker worker([](quint64, CheckResult) {});
        worker.follow(model);
        // Step 0 compares before any edit, and step k after the edit at k - 1; the <= brings in
        // the last one. The worker is the same throughout, so a slip in what it keeps from one
        // edit can also show at a later step.
        for (size_t step = 0; step <= s.edits.size(); ++step) {
            if (step > 0) s.edits[step - 1](model, undoStack);
            const CheckResult whole = checkTestBytes(savedTestBytes(model.title(), model.rows()));
            EXPECT_EQ(said(worker.checkNow()).join(QLatin1Char('\n')).toStdString(),
                      said(whole).join(QLatin1Char('\n')).toStdString())
                << s.what << ", after step " << step;
        }
    }
}

// A check asked for is handed back with its number, on the worker's thread, for the table as
// it stood when asked.
TEST(IncrementalCheck, AnsweredRequestCarriesItsNumber) {
    QUndoStack undoStack;
    QuestionTableModel model(undoStack);
    (void)model.reset(QStringLiteral("Caps"), capitals(3));
    std::promise<std::pair<quint64, qsizetype>> answered;
    LiveCheckWorker worker([&answered](quint64 number, CheckResult r) {
        answered.set_value({number, r.questionsUsed});
    });
    worker.follow(model);
    // Inserted after follow and before the request, so the answer has to include it. The three
    // rows the table had are among the four inserted, yet each counts: 3 + 4 = 7 used.
    model.insertQuestions(0, capitals(4));
    worker.requestCheck(42);
    // get blocks this thread until the callback has run, and no event loop turns meanwhile, so the
    // answer may not depend on events delivered to the test's thread.
    const auto [number, used] = answered.get_future().get();
    EXPECT_EQ(number, 42u);
    EXPECT_EQ(used, 7);
}

}  // namespace velmora
