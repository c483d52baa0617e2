// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/questiontablemodel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace velmora {

namespace {

// Rows written as "stationary|question|answer".
std::vector<TestRow> rowsOf(std::initializer_list<const char*> texts) {
    std::vector<TestRow> rows;
    for (const char* t : texts) {
        const QStringList parts = QString::fromUtf8(t).split(QLatin1Char('|'));
        // value() gives an empty string for a part the text lacks, and "|q1|a1" gives an empty
        // stationary part, so rows with blank cells can be written too.
        rows.push_back({parts.value(0), parts.value(1), parts.value(2)});
    }
    return rows;
}

std::string shown(const std::vector<TestRow>& rows) {
    std::string out;
    for (const TestRow& r : rows) {
        // Holds the three text parts only, in one string for the whole table, so a failed
        // comparison prints both tables. A question's own wrong answers do not show in it.
        out += (r.stationary + QLatin1Char('|') + r.question + QLatin1Char('|') + r.answer)
                   .toStdString() +
               "; ";
    }
    return out;
}

struct EditCase {
    const char* what;
    std::function<void(QuestionTableModel&)> edit;
    std::vector<TestRow> after;
    int steps;  // undo steps the edit takes
};

}  // namespace

// Every edit gives its rows, is one undo step, and undo gives back exactly the rows before it
// while redo gives its rows again.
TEST(QuestionTableModel, EachEditIsOneStepThatUndoAndRedoTakeBackAndForth) {
    const auto start = rowsOf({"s1|q1|a1", "s2|q2|a2", "s3|q3|a3", "s4|q4|a4"});
    const EditCase cases[] = {
        {"a cell edited",
         [](QuestionTableModel& m) { m.setData(m.index(1, 2), QStringLiteral("new")); },
         rowsOf({"s1|q1|a1", "s2|q2|new", "s3|q3|a3", "s4|q4|a4"}), 1},
        {"a cell given its own text",
         [](QuestionTableModel& m) { m.setData(m.index(1, 2), QStringLiteral("a2")); }, start, 0},
        {"double quotes and a line break typed",
         [](QuestionTableModel& m) {
             // Each unclean character becomes one other: the two quotes turn into apostrophes, the
             // line break and the tab into a space each, so the length stays the same.
             m.setData(m.index(0, 0), QStringLiteral("Say \"yes\"\nnow\tthen"));
         },
         rowsOf({"Say 'yes' now then|q1|a1", "s2|q2|a2", "s3|q3|a3", "s4|q4|a4"}), 1},
        {"a row inserted above the first",
         [](QuestionTableModel& m) { m.insertQuestions(0, rowsOf({"n|n|n"})); },
         rowsOf({"n|n|n", "s1|q1|a1", "s2|q2|a2", "s3|q3|a3", "s4|q4|a4"}), 1},
        {"rows inserted past the end",
         [](QuestionTableModel& m) {
             m.insertQuestions(99, rowsOf({"x|x|x", "y|y|y"}));
         },
         rowsOf({"s1|q1|a1", "s2|q2|a2", "s3|q3|a3", "s4|q4|a4", "x|x|x", "y|y|y"}), 1},
        {"rows with a gap deleted, out of order and twice",
         [](QuestionTableModel& m) {
             // Rows 0, 1 and 3 go, each once, and 9 names no row. The numbers mean rows of the
             // table as it was: deleted one by one in this order, 3 and 0 first, the 1 would hit
             // s3 and leave s2.
             m.removeQuestions({3, 0, 3, 1, 9});
         },
         rowsOf({"s3|q3|a3"}), 1},
        {"every row deleted",
         [](QuestionTableModel& m) {
             m.removeQuestions({0, 1, 2, 3});
         },
         {},
         1},
        {"two rows moved up", [](QuestionTableModel& m) { m.moveQuestions(1, 2, -1); },
         rowsOf({"s2|q2|a2", "s3|q3|a3", "s1|q1|a1", "s4|q4|a4"}), 1},
        {"a row moved down", [](QuestionTableModel& m) { m.moveQuestions(2, 2, 1); },
         rowsOf({"s1|q1|a1", "s2|q2|a2", "s4|q4|a4", "s3|q3|a3"}), 1},
        {"the first row moved up", [](QuestionTableModel& m) { m.moveQuestions(0, 1, -1); }, start,
         0},
        {"the last row moved down", [](QuestionTableModel& m) { m.moveQuestions(3, 3, 1); }, start,
         0},
        {"cells pasted over the end, their fourth column dropped",
         [](QuestionTableModel& m) {
             // The first line starts at the question of row 3, so P and Q replace q4 and a4. The
             // second has no row to go to and adds row 4, where T is the question and the
             // stationary part and answer stay empty.
             m.pasteCells(3, 1,
                          {{QStringLiteral("P"), QStringLiteral("Q"), QStringLiteral("R")},
                           {QStringLiteral("T")}});
         },
         rowsOf({"s1|q1|a1", "s2|q2|a2", "s3|q3|a3", "s4|P|Q", "|T|"}), 1},
        {"cells cleared",
         [](QuestionTableModel& m) {
             // Only (0, 0) and (2, 2) are cells here; column 7 and row 8 lie outside the table of
             // four rows and six columns and are passed over without hindering the rest.
             m.clearCells({{0, 0}, {2, 2}, {2, 7}, {8, 0}});
         },
         rowsOf({"|q1|a1", "s2|q2|a2", "s3|q3|", "s4|q4|a4"}), 1},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.what);
        QUndoStack undo;
        QuestionTableModel model(undo);
        (void)model.reset(QStringLiteral("T"), start);
        c.edit(model);
        EXPECT_EQ(shown(model.rows()), shown(c.after));
        EXPECT_EQ(model.rowCount(), int(c.after.size()));
        // A new stack is clean and empty, so a case with 0 steps has to leave it so: an edit that
        // changes nothing must not mark the test as modified.
        EXPECT_EQ(undo.count(), c.steps);
        EXPECT_EQ(undo.isClean(), c.steps == 0);
        undo.undo();
        EXPECT_EQ(shown(model.rows()), shown(start));
        EXPECT_TRUE(undo.isClean());
        undo.redo();
        EXPECT_EQ(shown(model.rows()), shown(c.after));
    }
}

TEST(QuestionTableModel, ShowsTheColumnsAndNumbersTheRowsFromOne) {
    QUndoStack undo;
    QuestionTableModel model(undo);
    (void)model.reset(QStringLiteral("T"),
                      rowsOf({"The Capital of :|Alabama|Montgomery", "s|q|a"}));
    EXPECT_EQ(model.columnCount(), 6);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Stationary"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Question"));
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Answer"));
    // Then the question's own wrong answers.
    for (int w = 0; w < 3; ++w) {
        EXPECT_EQ(model.headerData(3 + w, Qt::Horizontal).toString(),
                  QStringLiteral("Wrong answer %1").arg(w + 1));
    }
    // Sections count from 0 and the shown numbers from 1, so section 1 reads 2.
    EXPECT_EQ(model.headerData(1, Qt::Vertical).toInt(), 2);
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), QStringLiteral("Alabama"));
    EXPECT_EQ(model.data(model.index(0, 2), Qt::EditRole).toString(), QStringLiteral("Montgomery"));
    EXPECT_TRUE(model.flags(model.index(1, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.data(model.index(2, 0)).isValid());
}

TEST(QuestionTableModel, TheTitleIsAnUndoStepAndTold) {
    QUndoStack undo;
    QuestionTableModel model(undo);
    (void)model.reset(QStringLiteral("Old"), {});
    // Made after reset, so the spy counts only what the calls below send: the first setTitle and
    // the undo, 2 in all, as the second setTitle asks for the title already there.
    QSignalSpy told(&model, &QuestionTableModel::titleChanged);
    model.setTitle(QStringLiteral("New \"one\""));
    EXPECT_EQ(model.title(), QStringLiteral("New 'one'"));
    model.setTitle(QStringLiteral("New 'one'"));  // the same again: no step
    EXPECT_EQ(undo.count(), 1);
    undo.undo();
    EXPECT_EQ(model.title(), QStringLiteral("Old"));
    ASSERT_EQ(told.count(), 2);
    EXPECT_EQ(told.at(1).at(0).toString(), QStringLiteral("Old"));
}

TEST(QuestionTableModel, ViewsHearOfRowsAddedAndRemovedByUndo) {
    QUndoStack undo;
    QuestionTableModel model(undo);
    (void)model.reset(QString(), rowsOf({"a|b|c", "d|e|f"}));
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.insertQuestions(1, rowsOf({"x|y|z", "u|v|w"}));
    ASSERT_EQ(inserted.count(), 1);
    // Arguments 1 and 2 of rowsInserted are the first and last new row, both inclusive: two rows
    // put in at 1 are 1 to 2, told in one signal for the block.
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 1);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 2);
    undo.undo();
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(1).toInt(), 1);
    EXPECT_EQ(removed.at(0).at(2).toInt(), 2);
}

TEST(QuestionTableModel, FindGoesOnFromTheCellAndRoundPastTheEnd) {
    QUndoStack undo;
    QuestionTableModel model(undo);
    (void)model.reset(QString(),
                      rowsOf({"Capital|Paris|France", "x|Rome|Italy", "capital|Bern|Swiss"}));
    struct Case {
        const char* text;
        int row, column;
        bool forward;
        std::optional<std::pair<int, int>> found;
    };
    const Case cases[] = {
        {"capital", 0, 0, true, {{2, 0}}},   // letter case does not count
        {"capital", 2, 0, true, {{0, 0}}},   // round past the end
        {"capital", 0, 0, false, {{2, 0}}},  // backwards, round past the start
        {"Italy", -1, 2, true, {{1, 2}}},
        {"France", 0, 2, true, {{0, 2}}},  // the starting cell comes last
        {"Madrid", 0, 0, true, std::nullopt},
        {"", 0, 0, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The search tries the starting cell last: from (0, 0), which holds Capital itself, going
        // forward finds (2, 0) first, while France from its own cell (0, 2) comes back to it. Row
        // -1, the row of an invalid QModelIndex, is accepted as a start. No match and an empty
        // text both give nullopt.
        EXPECT_EQ(model.find(QString::fromUtf8(c.text), c.row, c.column, c.forward), c.found);
    }
}

// A cell holds each double quote as an apostrophe and each control character as a space,
// wherever in the text it stands, and every other character as it is.
TEST(CellText, CleansEveryQuoteAndControlCharacterWhereverItStands) {
    // The control characters are 0x00 to 0x1F and 0x7F to 0x9F; 0x20, 0x7E and 0xA0 stand just
    // outside and must stay. 0x7FFF and 0x8000 lie either side of the sign bit of a 16-bit unit,
    // where a signed comparison would go wrong.
    const char16_t odd[] = {u'"', 0x00, 0x09, 0x1F, 0x20,   0x7E,   0x7F,
                            0x85, 0x9F, 0xA0, 0xE9, 0x7FFF, 0x8000, 0xFFFD};
    for (const char16_t o : odd) {
        // Nine letters give ten places, from before a to after i, so a cleaner that takes several
        // units at a time has to get the left-over ones right as well.
        for (int at = 0; at <= 9; ++at) {
            QString text = QStringLiteral("abcdefghi");
            text.insert(at, QChar(o));
            QString expected = text;
            for (QChar& c : expected) {
                if (c == QLatin1Char('"')) c = QLatin1Char('\'');
                if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
            }
            EXPECT_EQ(cellText(text), expected) << "unit " << int(o) << " at " << at;
        }
    }
}

}  // namespace velmora
