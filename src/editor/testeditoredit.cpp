// SPDX-License-Identifier: GPL-3.0-or-later
// Rows, the clipboard, find and the checker's findings.
#include "editor/testeditor.h"

#include "editor/editortableview.h"
#include "editor/tsv.h"
#include "platform/language.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>

#include <algorithm>

namespace velmora {

namespace {

// Carries out the row, clipboard and find commands and shows the checker's findings. The row
// commands and both pastes first commit an open cell editor, then read the selection, change the
// model and select the result. Changes come back through the model's signals to scheduleCheck,
// which raises a generation counter. The check runs on a pool thread over copies, and its result
// is shown only if the counter still has the value it started with. This constant limits the list
// entries, not the findings kept in check_.
constexpr int ShownFindings = 1000;
// Holds an item's index in check_.findings. The closing "... and more" item has none, which is how
// goToFinding knows to ignore it.
constexpr int FindingRole = Qt::UserRole;

}  // namespace

// Returns each row once and in rising order, and callers rely on that for front() and back(). The
// selection lists cells, so a row selected across three columns comes up three times before the
// duplicates go.
std::vector<int> TestEditor::selectedRows() const {
    // The selection's rows when the current cell is in it; else, as after a move with Ctrl
    // held that leaves the selection behind, the current cell's row.
    std::vector<int> rows;
    const QModelIndex current = table_->currentIndex();
    if (!current.isValid() || table_->selectionModel()->isSelected(current)) {
        for (const QModelIndex& i : table_->selectionModel()->selectedIndexes()) {
            rows.push_back(i.row());
        }
    }
    if (rows.empty() && current.isValid()) rows.push_back(current.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// Row and column may lie outside the table and are brought to the nearest cell: after the last of
// 5 rows is deleted, a request for row 4 selects row 3. An empty table returns early, as
// std::clamp is undefined when its upper bound is below its lower one.
void TestEditor::selectCell(int row, int column) {
    if (model_.rowCount() == 0) return;
    const QModelIndex at = model_.index(std::clamp(row, 0, model_.rowCount() - 1),
                                        std::clamp(column, 0, EditorColumnCount - 1));
    // Set as it is, not extended: a key that got here may be held with Shift.
    table_->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
    table_->scrollTo(at);
}

void TestEditor::showQuestion(int row) {
    selectCell(row, QuestionColumn);
    table_->setFocus();
}

void TestEditor::insertAbove() {
    // Text still being typed must reach its row before the rows below shift.
    table_->commitOpenEditor();
    const std::vector<int> rows = selectedRows();
    const int at = rows.empty() ? 0 : rows.front();
    model_.insertQuestions(at, {TestRow{}});
    selectCell(at, 0);
}

void TestEditor::insertBelow() {
    table_->commitOpenEditor();
    const std::vector<int> rows = selectedRows();
    const int at = rows.empty() ? model_.rowCount() : rows.back() + 1;
    model_.insertQuestions(at, {TestRow{}});
    selectCell(at, 0);
}

void TestEditor::deleteRows() {
    table_->commitOpenEditor();
    const std::vector<int> rows = selectedRows();
    if (rows.empty()) return;
    // Read before the removal, which can change the current cell.
    const int column = std::max(table_->currentIndex().column(), 0);
    model_.removeQuestions(rows);
    // The first row that followed the deleted one has moved up into this place; when none
    // followed, selectCell falls back to the last row.
    selectCell(rows.front(), column);
}

void TestEditor::moveUp() {
    moveRows(-1);
}

void TestEditor::moveDown() {
    moveRows(1);
}

void TestEditor::moveRows(int delta) {
    table_->commitOpenEditor();
    const std::vector<int> rows = selectedRows();
    if (rows.empty()) return;
    const QModelIndex current = table_->currentIndex();
    // A selection with gaps moves as the block from its first row to its last.
    if (!model_.moveQuestions(rows.front(), rows.back(), delta)) return;
    // Rows 1 and 3 moved by 1 are selected afterwards as the block 2 to 4.
    const int first = rows.front() + delta;
    const int last = rows.back() + delta;
    const int column = std::max(current.column(), 0);
    // `current` still holds the row and column from before the move, hence the delta. NoUpdate
    // moves the current cell without touching the selection, which is set on its own next.
    table_->selectionModel()->setCurrentIndex(model_.index(current.row() + delta, column),
                                              QItemSelectionModel::NoUpdate);
    table_->selectionModel()->select(
        QItemSelection(model_.index(first, 0), model_.index(last, EditorColumnCount - 1)),
        QItemSelectionModel::ClearAndSelect);
    // A single row goes back to one selected cell, so a copy or clear that follows takes that cell
    // and not the whole row.
    if (rows.size() == 1) {
        table_->selectionModel()->select(model_.index(first, column),
                                         QItemSelectionModel::ClearAndSelect);
    }
}

void TestEditor::copyCells() {
    // The rectangle from the selection's top left to its bottom right, as a spreadsheet copies.
    QModelIndexList cells = table_->selectionModel()->selectedIndexes();
    if (cells.isEmpty() && table_->currentIndex().isValid()) cells.append(table_->currentIndex());
    if (cells.isEmpty()) return;
    int top = model_.rowCount(), bottom = -1, left = EditorColumnCount, right = -1;
    for (const QModelIndex& i : cells) {
        top = std::min(top, i.row());
        bottom = std::max(bottom, i.row());
        left = std::min(left, i.column());
        right = std::max(right, i.column());
    }
    // Wrong-answer columns empty in every row copied are left off the right, so a test
    // without own wrong answers copies as the three columns a spreadsheet of questions has.
    const auto emptyColumn = [&](int c) {
        for (int r = top; r <= bottom; ++r) {
            if (!cellOf(model_.rows()[size_t(r)], c).isEmpty()) return false;
        }
        return true;
    };
    while (right > left && right >= WrongAnswer1Column && emptyColumn(right)) --right;
    CellBlock block;
    for (int r = top; r <= bottom; ++r) {
        std::vector<QString> line;
        for (int c = left; c <= right; ++c) line.push_back(cellOf(model_.rows()[size_t(r)], c));
        block.push_back(std::move(line));
    }
    QApplication::clipboard()->setText(cellsToTsv(block));
    statusBar()->showMessage(withShownDigits(tr("Copied %n row(s)", nullptr, int(block.size()))));
}

void TestEditor::cutCells() {
    // The copy has to come first, since clearing empties the cells it reads.
    copyCells();
    clearSelectedCells();
}

// Empties just the selected cells, not the rectangle around them that copyCells takes, and falls
// back to the current cell when nothing is selected. The positions are gathered first and go to
// the model in one call.
void TestEditor::clearSelectedCells() {
    std::vector<std::pair<int, int>> cells;
    for (const QModelIndex& i : table_->selectionModel()->selectedIndexes()) {
        cells.emplace_back(i.row(), i.column());
    }
    if (cells.empty() && table_->currentIndex().isValid()) {
        cells.emplace_back(table_->currentIndex().row(), table_->currentIndex().column());
    }
    model_.clearCells(cells);
}

void TestEditor::pasteCells() {
    table_->commitOpenEditor();
    const CellBlock block = tsvToCells(QApplication::clipboard()->text());
    if (block.empty()) return;
    const QModelIndex at = table_->currentIndex();
    const int row = at.isValid() ? at.row() : model_.rowCount();
    const int column = at.isValid() ? at.column() : 0;
    const int lines = model_.pasteCells(row, column, block);
    int widest = 0;
    for (const auto& line : block) widest = std::max(widest, int(line.size()));
    const int right = std::min(column + widest, EditorColumnCount) - 1;
    table_->selectionModel()->setCurrentIndex(model_.index(row, column),
                                              QItemSelectionModel::NoUpdate);
    table_->selectionModel()->select(
        QItemSelection(model_.index(row, column), model_.index(row + lines - 1, right)),
        QItemSelectionModel::ClearAndSelect);
    if (column + widest > EditorColumnCount) {
        statusBar()->showMessage(
            tr("Pasted %n row(s); the cells right of the Answer column were left out", nullptr,
               lines));
    }
}

void TestEditor::pasteAsRows() {
    table_->commitOpenEditor();
    const CellBlock block = tsvToCells(QApplication::clipboard()->text());
    if (block.empty()) return;
    // Rows of a spreadsheet: two columns are a question and its answer, three or more start
    // with the stationary part, as velmora-convert reads a sheet.
    int widest = 0;
    for (const auto& line : block) widest = std::max(widest, int(line.size()));
    const int first = widest <= 2 ? int(QuestionColumn) : int(StationaryColumn);
    std::vector<TestRow> rows;
    rows.reserve(block.size());
    for (const auto& line : block) {
        TestRow r;
        for (int c = 0; c < std::min<int>(int(line.size()), EditorColumnCount - first); ++c) {
            cellOf(r, first + c) = line[size_t(c)];
        }
        rows.push_back(std::move(r));
    }
    // New rows go below the current one, as after Ctrl+Return.
    const QModelIndex at = table_->currentIndex();
    const int row = at.isValid() ? at.row() + 1 : model_.rowCount();
    const int count = int(rows.size());
    model_.insertQuestions(row, std::move(rows));
    table_->selectionModel()->setCurrentIndex(model_.index(row, first),
                                              QItemSelectionModel::NoUpdate);
    table_->selectionModel()->select(
        QItemSelection(model_.index(row, 0), model_.index(row + count - 1, EditorColumnCount - 1)),
        QItemSelectionModel::ClearAndSelect);
}

void TestEditor::showFind() {
    findBar_->show();
    findText_->setFocus();
    findText_->selectAll();
}

void TestEditor::hideFind() {
    findBar_->hide();
    table_->setFocus();
}

void TestEditor::findNext() {
    find(true);
}

void TestEditor::findPrevious() {
    find(false);
}

void TestEditor::find(bool forward) {
    if (findText_->text().isEmpty()) {
        showFind();
        return;
    }
    const QModelIndex at = table_->currentIndex();
    const auto found = model_.find(findText_->text(), at.isValid() ? at.row() : -1,
                                   at.isValid() ? at.column() : EditorColumnCount - 1, forward);
    if (!found) {
        statusBar()->showMessage(tr("No cell holds \u201c%1\u201d").arg(findText_->text()));
        return;
    }
    selectCell(found->first, found->second);
    statusBar()->showMessage(tr("Found in question %1").arg(shownNumber(found->first + 1)));
}

// Raising the generation makes a check already under way out of date, and `checkDue_` tells
// currentCheck that check_ no longer matches the rows.
void TestEditor::scheduleCheck() {
    checkDue_ = true;
    ++checkGeneration_;
    checkTimer_.start();
}

const LiveCheck& TestEditor::currentCheck() {
    if (checkDue_) {
        checkTimer_.stop();
        ++checkGeneration_;  // a result still under way is older than this one
        showCheck(liveCheckOf(displayName(), checker_.checkNow(), model_.rowCount()));
    }
    return check_;
}

void TestEditor::startCheck() {
    checker_.requestCheck(checkGeneration_);
}

void TestEditor::showCheck(LiveCheck check) {
    check_ = std::move(check);
    checkDue_ = false;
    // A question bank of another format is checked as the test it would be saved as: its
    // findings say so, and name that test's lines and questions, not the bank's.
    if (path_.isEmpty() && !importedFrom_.isEmpty()) {
        check_.summary =
            tr("The test %1 would be saved as: %2").arg(displayName(), check_.verdictSaid);
        for (CellFinding& f : check_.findings) {
            f.text = f.row >= 0 ? tr("In the test as it would be saved, line %1 (question %2): %3")
                                      .arg(shownNumber(f.line), shownNumber(f.row + 1), f.said)
                                : tr("In the test as it would be saved, line %1: %2")
                                      .arg(shownNumber(f.line), f.said);
        }
    }
    verdict_->setText(check_.summary);
    findings_->clear();
    const int shown = std::min<int>(int(check_.findings.size()), ShownFindings);
    for (int i = 0; i < shown; ++i) {
        auto* item = new QListWidgetItem(check_.findings[size_t(i)].text, findings_);
        item->setData(FindingRole, i);
    }
    if (int(check_.findings.size()) > shown) {
        new QListWidgetItem(
            tr("... and %1 more").arg(shownNumber(qsizetype(check_.findings.size()) - shown)),
            findings_);
    }
}

void TestEditor::goToFinding() {
    const QListWidgetItem* item = findings_->currentItem();
    if (!item || !item->data(FindingRole).isValid()) return;
    const CellFinding& f = check_.findings[size_t(item->data(FindingRole).toInt())];
    if (f.row < 0) {
        titleEdit_->setFocus();
        return;
    }
    // The focus first, then the cell: a screen reader says the cell the focus moves to, where
    // the focus entering the table after the move says only the table.
    table_->setFocus();
    const QModelIndex at = model_.index(f.row, f.column);
    if (table_->currentIndex() == at) {
        table_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    selectCell(f.row, f.column);
}

void TestEditor::sayChangedRow(const QString& done) {
    if (changedRow_ < 0 || changedRow_ >= model_.rowCount()) return;
    QStringList cells;
    for (int c = 0; c < EditorColumnCount; ++c) {
        const QString text = model_.index(changedRow_, c).data(Qt::DisplayRole).toString();
        cells << (text.isEmpty() ? tr("blank") : text);
    }
    announcer_.say(tr("%1: question %2: %3")
                       .arg(done)
                       .arg(changedRow_ + 1)
                       .arg(cells.join(QStringLiteral(", "))));
    changedRow_ = -1;
}

}  // namespace velmora
