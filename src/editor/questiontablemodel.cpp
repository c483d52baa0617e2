// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/questiontablemodel.h"

#include "editor/rowedit.h"

#include <algorithm>

namespace velmora {

// Serves the rows to views as an editable table and expresses row edits as replacements of a run
// of rows. The editing methods work out the new rows or title first and push a RowEdit;
// QUndoStack::push runs its redo() at once, which comes back through splice() or putTitle() to
// change the model and send the signals. So the model is already changed when a push returns.
// reset() goes round the stack and empties it, as the recorded steps hold row numbers of the table
// that is replaced.
QuestionTableModel::QuestionTableModel(QUndoStack& undo, QObject* parent)
    : QAbstractTableModel(parent), undo_(undo) {}

int QuestionTableModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so Qt expects 0 for any valid parent.
    return parent.isValid() ? 0 : int(rows_.size());
}

int QuestionTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : EditorColumnCount;
}

QVariant QuestionTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return cellOf(rows_[size_t(index.row())], index.column());
}

QVariant QuestionTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    switch (section) {
        case StationaryColumn:
            return tr("Stationary");
        case QuestionColumn:
            return tr("Question");
        case AnswerColumn:
            return tr("Answer");
        case WrongAnswer1Column:
            return tr("Wrong answer 1");
        case WrongAnswer2Column:
            return tr("Wrong answer 2");
        case WrongAnswer3Column:
            return tr("Wrong answer 3");
        default:
            return {};
    }
}

Qt::ItemFlags QuestionTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

bool QuestionTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rowCount()) return false;
    // The edit is made on a copy, because the row in rows_ must still hold its old text when
    // splice() takes it out for the undo.
    TestRow row = rows_[size_t(index.row())];
    QString& cell = cellOf(row, index.column());
    const QString text = cellText(value.toString());
    // The comparison comes after cellText, so typing that differs only in what cellText changes
    // leaves no step, and the edit still counts as accepted.
    if (cell == text) return true;
    cell = text;
    pushSplice(tr("Edit Cell"), index.row(), 1, {std::move(row)});
    return true;
}

std::vector<TestRow> QuestionTableModel::reset(const QString& title, std::vector<TestRow> rows) {
    beginResetModel();
    // After the swap `rows` holds the old rows, which are returned rather than destroyed here.
    std::swap(rows_, rows);
    endResetModel();
    undo_.clear();
    // putTitle() is called directly, since setTitle() would push a step onto the stack just
    // emptied.
    putTitle(title);
    return rows;
}

void QuestionTableModel::setTitle(const QString& title) {
    const QString text = cellText(title);
    if (text == title_) return;
    undo_.push(new RowEdit(tr("Change Title"), *this, text));
}

void QuestionTableModel::insertQuestions(int at, std::vector<TestRow> rows) {
    if (rows.empty()) return;
    for (TestRow& r : rows) {
        for (int c = 0; c < EditorColumnCount; ++c) cellOf(r, c) = cellText(cellOf(r, c));
    }
    const QString what = rows.size() == 1 ? tr("Insert Row") : tr("Insert Rows");
    // A count of 0 makes the replacement a pure insert; a place below 0 becomes the first row and
    // one past the end appends.
    pushSplice(what, std::clamp(at, 0, rowCount()), 0, std::move(rows));
}

void QuestionTableModel::removeQuestions(std::vector<int> rows) {
    // The search for runs below needs ascending rows without duplicates: a repeated row would
    // split a run and be deleted twice.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [this](int r) { return r < 0 || r >= rowCount(); }),
               rows.end());
    if (rows.empty()) return;
    // Each run of neighbouring rows is one replacement, the lowest first, so the rows above a
    // run keep their places while it goes.
    undo_.beginMacro(rows.size() == 1 ? tr("Delete Row") : tr("Delete Rows"));
    // With rows 1, 2, 5, 6 and 7 the first pass pushes three rows from 5 and the second two rows
    // from 1.
    for (size_t end = rows.size(); end > 0;) {
        size_t start = end - 1;
        while (start > 0 && rows[start - 1] == rows[start] - 1) --start;
        // The step has no text of its own because the macro around it carries the name.
        undo_.push(new RowEdit(QString(), *this, rows[start], int(end - start), {}));
        end = start;
    }
    undo_.endMacro();
}

bool QuestionTableModel::moveQuestions(int first, int last, int delta) {
    if (first > last || first < 0 || last >= rowCount() || (delta != -1 && delta != 1)) {
        return false;
    }
    if ((delta < 0 && first == 0) || (delta > 0 && last == rowCount() - 1)) return false;
    // The run and the one neighbour it passes are replaced together. Moving rows 3..4 up takes
    // 2..4 and puts them back as 3, 4, 2; moving them down takes 3..5 and puts them back as 5, 3,
    // 4.
    const int from = delta < 0 ? first - 1 : first;
    const int to = delta < 0 ? last : last + 1;  // the rows from..to are rotated by one
    std::vector<TestRow> moved(rows_.begin() + from, rows_.begin() + to + 1);
    if (delta < 0) {
        std::rotate(moved.begin(), moved.begin() + 1, moved.end());
    } else {
        // Rotating through reverse iterators brings the last row to the front.
        std::rotate(moved.rbegin(), moved.rbegin() + 1, moved.rend());
    }
    pushSplice(delta < 0 ? tr("Move Up") : tr("Move Down"), from, to - from + 1, std::move(moved));
    return true;
}

int QuestionTableModel::pasteCells(int row, int column,
                                   const std::vector<std::vector<QString>>& block) {
    if (block.empty() || column < 0 || column >= EditorColumnCount) return 0;
    row = std::clamp(row, 0, rowCount());
    const int lines = int(block.size());
    // With 10 rows, a paste of 4 lines at row 8 keeps 2, so the splice replaces 2 rows with 4 and
    // the table grows to 12.
    const int kept = std::min(lines, rowCount() - row);  // rows that exist already
    std::vector<TestRow> with(rows_.begin() + row, rows_.begin() + row + kept);
    // The added rows start out default-constructed, while the kept ones hold on to the cells the
    // block does not reach.
    with.resize(size_t(lines));
    for (int i = 0; i < lines; ++i) {
        const std::vector<QString>& cells = block[size_t(i)];
        for (int c = 0; c < int(cells.size()) && column + c < EditorColumnCount; ++c) {
            cellOf(with[size_t(i)], column + c) = cellText(cells[size_t(c)]);
        }
    }
    pushSplice(tr("Paste"), row, kept, std::move(with));
    return lines;
}

void QuestionTableModel::clearCells(const std::vector<std::pair<int, int>>& cells) {
    int low = rowCount();
    int high = -1;
    // The first pass finds the span of rows where a listed cell holds text; when there is none, no
    // step is pushed.
    for (const auto& [r, c] : cells) {
        if (r < 0 || r >= rowCount() || c < 0 || c >= EditorColumnCount) continue;
        if (cellOf(rows_[size_t(r)], c).isEmpty()) continue;
        low = std::min(low, r);
        high = std::max(high, r);
    }
    if (high < 0) return;
    // The span is replaced as one run, so clearing cells in rows 2 and 5 puts rows 3 and 4 back
    // unchanged unless they are listed too.
    std::vector<TestRow> with(rows_.begin() + low, rows_.begin() + high + 1);
    for (const auto& [r, c] : cells) {
        if (r >= low && r <= high && c >= 0 && c < EditorColumnCount) {
            cellOf(with[size_t(r - low)], c).clear();
        }
    }
    pushSplice(tr("Clear Cells"), low, high - low + 1, std::move(with));
}

std::optional<std::pair<int, int>> QuestionTableModel::find(const QString& text, int row,
                                                            int column, bool forward) const {
    const qsizetype cells = qsizetype(rows_.size()) * EditorColumnCount;
    if (text.isEmpty() || cells == 0) return std::nullopt;
    // Cells are numbered in reading order. The bounds lie one outside the table at either end, so
    // that a forward search from -1 begins at cell 0 and a backward one from `cells` at the last
    // cell.
    qsizetype at = std::clamp<qsizetype>(qsizetype(row) * EditorColumnCount + column, -1, cells);
    for (qsizetype step = 0; step < cells; ++step) {
        // Adding `cells` keeps the remainder from going negative when stepping back from cell 0.
        at = forward ? (at + 1) % cells : (at - 1 + cells) % cells;
        const int r = int(at / EditorColumnCount);
        const int c = int(at % EditorColumnCount);
        if (cellOf(rows_[size_t(r)], c).contains(text, Qt::CaseInsensitive)) return {{r, c}};
    }
    return std::nullopt;
}

// Rows common to both sides are overwritten in place and only the difference is inserted or
// removed. From row 10, replacing 2 rows with 5 overwrites 10 and 11 and inserts 12..14; replacing
// 5 with 2 removes 12..14. The range must lie within rows_, which the callers' clamping and checks
// see to.
std::vector<TestRow> QuestionTableModel::splice(int first, int count, std::vector<TestRow> with) {
    const int added = int(with.size());
    const int same = std::min(count, added);
    std::vector<TestRow> old(std::make_move_iterator(rows_.begin() + first),
                             std::make_move_iterator(rows_.begin() + first + count));
    for (int i = 0; i < same; ++i) rows_[size_t(first + i)] = std::move(with[size_t(i)]);
    if (added > count) {
        beginInsertRows({}, first + count, first + added - 1);
        rows_.insert(rows_.begin() + first + count, std::make_move_iterator(with.begin() + same),
                     std::make_move_iterator(with.end()));
        endInsertRows();
    } else if (added < count) {
        beginRemoveRows({}, first + added, first + count - 1);
        rows_.erase(rows_.begin() + first + added, rows_.begin() + first + count);
        endRemoveRows();
    }
    if (same > 0) emit dataChanged(index(first, 0), index(first + same - 1, EditorColumnCount - 1));
    // Both signals go out when rows_ has its final content, so a receiver can read the new rows
    // from the model.
    emit rowsSpliced(first, count, added);
    emit rowsReplaced(first, added);
    // RowEdit::redo() keeps these rows and passes them back in for the reverse replacement.
    return old;
}

void QuestionTableModel::putTitle(const QString& title) {
    if (title == title_) return;
    title_ = title;
    emit titleChanged(title_);
}

void QuestionTableModel::pushSplice(const QString& what, int first, int count,
                                    std::vector<TestRow> with) {
    undo_.push(new RowEdit(what, *this, first, count, std::move(with)));
}

}  // namespace velmora
