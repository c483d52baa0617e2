// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/testrow.h"

#include <QAbstractTableModel>
#include <QString>
#include <QUndoStack>

#include <optional>
#include <vector>

namespace velmora {

class RowEdit;

// The questions of one test as a table: a row per question, numbered from 1 in the vertical
// header, columns Stationary, Question and Answer, and the test's title beside them. Every
// change made through this class is a step on the undo stack it is given, so undo and redo
// give back exactly what was there; texts are stored as cellText gives them.
class QuestionTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit QuestionTableModel(QUndoStack& undo, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // An edited cell: one undo step, none when the text stays the same.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    const QString& title() const { return title_; }
    const std::vector<TestRow>& rows() const { return rows_; }

    // A test newly opened: the undo stack is emptied and marked clean. Gives back the rows
    // that were there, for the caller to let go of where it waits for nobody.
    [[nodiscard("the rows replaced")]] std::vector<TestRow> reset(const QString& title,
                                                                  std::vector<TestRow> rows);

    // Each of these is one undo step.
    void setTitle(const QString& title);
    void insertQuestions(int at, std::vector<TestRow> rows);
    // Rows in any order, duplicates allowed; rows past the end are passed over.
    void removeQuestions(std::vector<int> rows);
    // Moves rows first..last one place up (delta -1) or down (+1); false when that would leave
    // the table.
    bool moveQuestions(int first, int last, int delta);
    // Writes a block of texts (lines of cells) from a cell on, rightwards and down as a
    // spreadsheet pastes: rows past the end are added, cells right of the answer dropped.
    // Nothing happens for an empty block. Returns the rows written.
    int pasteCells(int row, int column, const std::vector<std::vector<QString>>& block);
    // Empties the cells (row, column pairs); one step.
    void clearCells(const std::vector<std::pair<int, int>>& cells);

    // The next cell after (row, column), in reading order (backwards when `forward` is
    // false), whose text holds `text` regardless of letter case, going round past the end;
    // the starting cell itself comes last. Nothing when no cell holds it.
    std::optional<std::pair<int, int>> find(const QString& text, int row, int column,
                                            bool forward = true) const;

signals:
    void titleChanged(const QString& title);
    // Rows from `first` on were replaced, by an edit or by its undo or redo; `count` rows now
    // stand there (none when rows were only removed).
    void rowsReplaced(int first, int count);
    // The same, sent first, with the rows that were there: `removed` rows from `first` on
    // were replaced by `added` rows.
    void rowsSpliced(int first, int removed, int added);

private:
    friend class RowEdit;
    // Replaces `count` rows from `first` on with `with`, telling the views; returns the rows
    // replaced. The one place where rows change.
    std::vector<TestRow> splice(int first, int count, std::vector<TestRow> with);
    void putTitle(const QString& title);
    void pushSplice(const QString& what, int first, int count, std::vector<TestRow> with);

    QUndoStack& undo_;
    QString title_;
    std::vector<TestRow> rows_;
};

}  // namespace velmora
