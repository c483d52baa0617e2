// SPDX-License-Identifier: GPL-3.0-or-later
// The editor driven by keys and clicks: editing, rows, undo, the clipboard, find, findings.
#include "editorfixture.h"

#include <QAccessible>
#include <QAccessibleTableCellInterface>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolBar>

namespace velmora {

namespace {

class EditorWindow : public EditorFixture {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
        // open file: rows 0 to 3 hold s1 to s4, f1 to f4 and a1 to a4.
        ASSERT_TRUE(editor->openFile(putTest("t.csv", 4)));
        // The keys go to the table at once, on its first cell.
        EXPECT_EQ(QApplication::focusWidget(), table());
        EXPECT_EQ(table()->currentIndex(), editor->model().index(0, 0));
    }

    // The stationary column, top to bottom, joined by spaces.
    QString firstColumn() const {
        // An empty cell shows as an extra space: with an empty row after s2 the result is "s1 s2
        // s3 s4", and with an empty last row it ends in a space.
        QStringList cells;
        for (int r = 0; r < editor->model().rowCount(); ++r) cells << cell(r, 0);
        return cells.join(QLatin1Char(' '));
    }
};

// Steps build on each other: each starts from the cell and the rows the one before it left.
// RowsAreInsertedDeletedAndMovedByTheirKeys puts the whole first column in `cells00` instead and
// does not compare `column`.
struct KeyStep {
    const char* what;
    std::function<void()> press;
    int row, column;      // the current cell afterwards
    const char* cells00;  // cells (0,0), (1,0), (2,0), (2,1) afterwards, joined by |
};

}  // namespace

TEST_F(EditorWindow, KeysWorkAsInASpreadsheet) {
    goTo(0, 0);
    // Where a step leaves its editor open, the model does not have the text yet: after F2 and X
    // cell (1, 0) is still s2, and only the Enter of the next step makes it s2X and moves to row
    // 2. The comma in the lambdas runs its parts from left to right.
    const KeyStep steps[] = {
        {"typing replaces the cell, Enter commits and moves down",
         [] { type(QStringLiteral("New")), key(Qt::Key_Return); }, 1, 0, "New|s2|s3|f3"},
        {"F2 edits the cell as it is", [] { key(Qt::Key_F2), type(QStringLiteral("X")); }, 1, 0,
         "New|s2|s3|f3"},
        {"... and Enter commits it", [] { key(Qt::Key_Return); }, 2, 0, "New|s2X|s3|f3"},
        {"Escape drops an edit", [] { type(QStringLiteral("Drop")), key(Qt::Key_Escape); }, 2, 0,
         "New|s2X|s3|f3"},
        {"Tab moves right", [] { key(Qt::Key_Tab); }, 2, 1, "New|s2X|s3|f3"},
        {"Tab commits an edit and moves right", [] { type(QStringLiteral("T")), key(Qt::Key_Tab); },
         2, 2, "New|s2X|s3|T"},
        {"Ctrl+Home goes to the first cell", [] { key(Qt::Key_Home, Qt::ControlModifier); }, 0, 0,
         "New|s2X|s3|T"},
        {"arrows move", [] { key(Qt::Key_Down), key(Qt::Key_Right); }, 1, 1, "New|s2X|s3|T"},
        {"Enter moves down without an edit", [] { key(Qt::Key_Return); }, 2, 1, "New|s2X|s3|T"},
        {"Delete empties the cell", [] { key(Qt::Key_Delete); }, 2, 1, "New|s2X|s3|"},
    };
    for (const KeyStep& s : steps) {
        SCOPED_TRACE(s.what);
        s.press();
        EXPECT_EQ(currentRow(), s.row);
        EXPECT_EQ(currentColumn(), s.column);
        const QString now =
            QStringList{cell(0, 0), cell(1, 0), cell(2, 0), cell(2, 1)}.join(QLatin1Char('|'));
        EXPECT_EQ(now, QString::fromUtf8(s.cells00));
    }
}

TEST_F(EditorWindow, UndoAndRedoFollowTheModifiedMark) {
    // [*] is Qt's mark for where the modified sign goes; windowTitle returns it as it was set,
    // whether the window is modified or not.
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("t.csv[*] \u2014 Velmora Test Editor"));
    EXPECT_FALSE(editor->isWindowModified());
    goTo(0, 1);
    // Enter moves down, so "one" goes to (0, 1) and "two" to (1, 1), as two undo steps. The first
    // undo takes back "two" alone and the window stays modified; the second reaches the state of
    // the opened file and clears the mark.
    type(QStringLiteral("one"));
    key(Qt::Key_Return);
    type(QStringLiteral("two"));
    key(Qt::Key_Return);
    EXPECT_TRUE(editor->isWindowModified());
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(cell(1, 1), QStringLiteral("f2"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("one"));
    EXPECT_TRUE(editor->isWindowModified());
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(cell(0, 1), QStringLiteral("f1"));
    EXPECT_FALSE(editor->isWindowModified());
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(cell(0, 1), QStringLiteral("one"));
    EXPECT_TRUE(editor->isWindowModified());
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(cell(1, 1), QStringLiteral("two"));
    // An undo far from its cell brings the cell into view, current.
    goTo(3, 0);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(currentRow(), 1);
    EXPECT_EQ(cell(1, 1), QStringLiteral("f2"));
}

TEST_F(EditorWindow, RowsAreInsertedDeletedAndMovedByTheirKeys) {
    goTo(1, 0);
    // Inserting below makes row 2 current; typing with Enter fills it and moves to row 3, so the
    // insertion above puts the empty row at 3 and s3 at 4. Deleting row 3 closes the gap and
    // leaves row 3, now s3 again, current.
    const KeyStep steps[] = {
        {"Alt+Down moves the row down", [] { key(Qt::Key_Down, Qt::AltModifier); }, 2, 0,
         "s1 s3 s2 s4"},
        {"Alt+Up moves it back", [] { key(Qt::Key_Up, Qt::AltModifier); }, 1, 0, "s1 s2 s3 s4"},
        {"Ctrl+Return inserts a row below", [] { key(Qt::Key_Return, Qt::ControlModifier); }, 2, 0,
         "s1 s2  s3 s4"},
        {"typing goes into it", [] { type(QStringLiteral("in")), key(Qt::Key_Return); }, 3, 0,
         "s1 s2 in s3 s4"},
        {"Ctrl+Shift+Return inserts above",
         [] { key(Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier); }, 3, 0,
         "s1 s2 in  s3 s4"},
        {"Ctrl+Delete deletes the row", [] { key(Qt::Key_Delete, Qt::ControlModifier); }, 3, 0,
         "s1 s2 in s3 s4"},
        {"the first row does not move up",
         [] {
             key(Qt::Key_Home, Qt::ControlModifier);
             key(Qt::Key_Up, Qt::AltModifier);
         },
         0, 0, "s1 s2 in s3 s4"},
    };
    for (const KeyStep& s : steps) {
        SCOPED_TRACE(s.what);
        s.press();
        EXPECT_EQ(currentRow(), s.row);
        EXPECT_EQ(firstColumn().toStdString(), s.cells00);
    }
    // Selected rows, with Shift and the arrows, move and go together.
    goTo(2, 0);
    // Shift+Down selects rows 2 and 3, "in" and s3. They move above s2 as one block and stay
    // selected, so Ctrl+Delete takes away both.
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(firstColumn(), QStringLiteral("s1 in s3 s2 s4"));
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(firstColumn(), QStringLiteral("s1 s2 s4"));
    // Eight undos for eight steps: two moves, an insertion, the typed text, an insertion, a
    // deletion, the move of the block and its deletion. The Alt+Up on the first row must have
    // added none, or the starting order and the clean state would not be reached.
    for (int i = 0; i < 8; ++i) key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(firstColumn(), QStringLiteral("s1 s2 s3 s4"));
    EXPECT_FALSE(editor->isWindowModified());
}

TEST_F(EditorWindow, RowsAreCopiedAndPastedAsTabSeparatedText) {
    goTo(0, 0);
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_End, Qt::ShiftModifier);
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("s1\tf1\ta1\ns2\tf2\ta2\n"));

    // From a spreadsheet: pasted over the cells from the current one on, past the end.
    QApplication::clipboard()->setText(QStringLiteral("x\ty\r\n\"p \"\"q\"\"\"\tz\r\n"));
    // The clipboard has CRLF line ends and a quoted cell in which "" stands for one quote: it
    // reads as p "q" and the model stores p 'q'. From (3, 1) the first line fills row 3 and the
    // second adds row 4, whose stationary cell stays empty.
    goTo(3, 1);
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(editor->model().rowCount(), 5);
    EXPECT_EQ(cell(3, 1), QStringLiteral("x"));
    EXPECT_EQ(cell(3, 2), QStringLiteral("y"));
    EXPECT_EQ(cell(4, 1), QStringLiteral("p 'q'"));
    EXPECT_EQ(cell(4, 0), QString());

    // As new rows, below the current one: two columns are a question and its answer.
    goTo(0, 2);
    key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(editor->model().rowCount(), 7);
    // s1, two new rows with no stationary part, s2 to s4, and the row the paste before added at
    // the end: three spaces after s1 and one at the end. The current column, 2, had no say in
    // where x and y went.
    EXPECT_EQ(firstColumn(), QStringLiteral("s1   s2 s3 s4 "));
    EXPECT_EQ(cell(1, 1), QStringLiteral("x"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("y"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("p 'q'"));
    EXPECT_EQ(cell(2, 2), QStringLiteral("z"));
    // The first undo takes out the two new rows, 7 to 5; the second takes back the earlier paste
    // together with the row it added, 5 to 4, and puts f4 back.
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->model().rowCount(), 4);
    EXPECT_EQ(cell(3, 1), QStringLiteral("f4"));

    // Three columns start with the stationary part.
    QApplication::clipboard()->setText(QStringLiteral("The Symbol of :\tGold\tAu\n"));
    goTo(3, 0);
    key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(editor->model().rowCount(), 5);
    EXPECT_EQ(cell(4, 0), QStringLiteral("The Symbol of :"));
    EXPECT_EQ(cell(4, 1), QStringLiteral("Gold"));
    EXPECT_EQ(cell(4, 2), QStringLiteral("Au"));
}

TEST_F(EditorWindow, FindSelectsTheNextCellHoldingTheText) {
    goTo(0, 0);
    key(Qt::Key_F, Qt::ControlModifier);
    auto* find = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->accessibleName(), QStringLiteral("Find text"));
    type(QStringLiteral("A3"));
    key(Qt::Key_Return);
    EXPECT_EQ(currentRow(), 2);
    EXPECT_EQ(currentColumn(), 2);
    find->clear();
    // The search goes on from (2, 2), where A3 was found without regard to letter case: s4 at (3,
    // 0) holds no f, f4 at (3, 1) does. Shift+F3 goes back from there to f3 in row 2.
    type(QStringLiteral("f"));
    key(Qt::Key_Return);
    EXPECT_EQ(currentRow(), 3);
    EXPECT_EQ(currentColumn(), 1);
    key(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(currentRow(), 2);
    key(Qt::Key_Escape);
    EXPECT_FALSE(find->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), table());
}

TEST_F(EditorWindow, FindingsShowLiveAndLeadToTheirCell) {
    QListWidget* findings = editor->findingsList();
    // Four questions are too few: the checker says so.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        // The check's result comes in later, so the list is looked at again and again while events
        // run, until the time limit of qWaitFor.
        return !findings->findItems(QStringLiteral("error"), Qt::MatchContains).isEmpty();
    }));
    // The fluid part of question 2 given to question 4 as well.
    goTo(3, 1);
    type(QStringLiteral("f2"));
    key(Qt::Key_Return);
    QList<QListWidgetItem*> shared;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        shared = findings->findItems(
            QStringLiteral("t.csv:5: warning: questions 2 and 4 have the same fluid part"),
            Qt::MatchStartsWith);
        return !shared.isEmpty();
    }));
    goTo(0, 0);
    // visualItemRect is in the viewport's coordinates, so the click goes to the viewport and not
    // to the list itself.
    QTest::mouseClick(findings->viewport(), Qt::LeftButton, {},
                      findings->visualItemRect(shared.first()).center());
    EXPECT_EQ(currentRow(), 3);
    EXPECT_EQ(currentColumn(), 1);
    EXPECT_EQ(QApplication::focusWidget(), table());

    // By the keyboard: the findings list, a finding, Enter.
    goTo(0, 0);
    findings->setFocus();
    findings->setCurrentItem(shared.first());
    key(Qt::Key_Return);
    EXPECT_EQ(currentRow(), 3);
    EXPECT_EQ(QApplication::focusWidget(), table());

    // Undone, the finding goes.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return findings->findItems(QStringLiteral("same fluid part"), Qt::MatchContains).isEmpty();
    }));
}

// Every action of the tool bars is in a menu too, and shows its key.
TEST_F(EditorWindow, TheToolBarsActionsShowTheirKeysAndAreInTheMenus) {
    QList<QAction*> inMenus;
    for (QMenu* m : editor->findChildren<QMenu*>()) inMenus += m->actions();
    QList<QAction*> tools;
    for (QToolBar* bar : editor->findChildren<QToolBar*>()) tools += bar->actions();
    ASSERT_FALSE(tools.isEmpty());
    int shown = 0;
    for (QAction* a : tools) {
        if (a->isSeparator()) continue;
        ++shown;
        SCOPED_TRACE(a->text().toStdString());
        // The same QAction object has to be in both places, not one with the same text.
        EXPECT_TRUE(inMenus.contains(a));
        // Comes before the tool tip check because an empty shortcut text would be contained in
        // every tool tip and let it pass.
        ASSERT_FALSE(a->shortcut().isEmpty());
        EXPECT_TRUE(a->toolTip().contains(a->shortcut().toString(QKeySequence::NativeText)))
            << a->toolTip().toStdString();
    }
    EXPECT_GE(shown, 15);
}

// Keyboard alone: the title, the findings and the table each by their keys.
TEST_F(EditorWindow, EveryPartIsReachedByTheKeyboard) {
    key(Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), editor->titleEdit());
    key(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), editor->findingsList());
    // Tab leaves the findings list and Shift+Tab comes back to it; the second Shift+Tab goes on to
    // the table, which therefore stands just before the list in the focus order.
    key(Qt::Key_Tab);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), table());
    // Inside the table Tab goes from cell to cell; Ctrl+Tab leaves it.
    key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_NE(QApplication::focusWidget(), table());
}

TEST_F(EditorWindow, AssistiveTechnologyFindsTheTableItsCellsAndTheFindings) {
    // QAccessible keeps the interfaces it returns here in its cache and owns them, so the test
    // does not delete them.
    QAccessibleInterface* tableA = QAccessible::queryAccessibleInterface(table());
    ASSERT_NE(tableA, nullptr);
    EXPECT_EQ(tableA->role(), QAccessible::Table);
    EXPECT_EQ(tableA->text(QAccessible::Name), QStringLiteral("Questions"));
    QAccessibleTableInterface* cells = tableA->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 4);
    QAccessibleInterface* c = cells->cellAt(2, 1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->text(QAccessible::Name), QStringLiteral("f3"));
    QAccessibleTableCellInterface* where = c->tableCellInterface();
    ASSERT_NE(where, nullptr);
    EXPECT_EQ(where->rowIndex(), 2);
    EXPECT_EQ(where->columnIndex(), 1);
    const QList<QAccessibleInterface*> headers = where->columnHeaderCells();
    // Qt 6.4 makes these header cells afresh without keeping them; handing them to its
    // cache (a no-op for cells it already keeps) frees them with the rest.
    for (QAccessibleInterface* header : headers) QAccessible::uniqueId(header);
    ASSERT_FALSE(headers.isEmpty());
    EXPECT_EQ(headers.first()->text(QAccessible::Name), QStringLiteral("Question"));

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(editor->findingsList());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Checker findings"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(editor->titleEdit())->text(QAccessible::Name),
              QStringLiteral("Test title"));
}

}  // namespace velmora
