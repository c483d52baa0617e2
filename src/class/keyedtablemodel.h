// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace velmora {

// One cell of a table: the text shown and the value it sorts by (the text where none).
struct TableCell {
    QString text;
    QVariant sortValue;
    bool number = false;  // right-aligned
};

// One row, with the key that tells it apart from every other row of its table.
struct TableRow {
    QString key;
    std::vector<TableCell> cells;
};

// A table whose rows are replaced whole at each update but kept in place: rows are matched by
// their key, so selections, the current cell and sorting follow their rows, and a view's
// scroll position stays where it was.
class KeyedTableModel : public QAbstractTableModel {
public:
    // The value a sorting proxy sorts by.
    static constexpr int SortRole = Qt::UserRole + 1;
    // The row's key.
    static constexpr int KeyRole = Qt::UserRole + 2;
    // The most characters a cell shows (its text is cut with an ellipsis); the exports keep
    // the texts whole.
    static constexpr qsizetype MostShown = 1000;

    explicit KeyedTableModel(QStringList headers, QObject* parent = nullptr);

    void setHeaders(const QStringList& headers);
    void setRows(std::vector<TableRow> rows);
    const std::vector<TableRow>& rows() const { return rows_; }
    // The row of a key; -1 when no row has it.
    int rowOf(const QString& key) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QStringList headers_;
    std::vector<TableRow> rows_;
};

}  // namespace velmora
