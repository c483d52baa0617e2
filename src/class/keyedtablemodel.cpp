// SPDX-License-Identifier: GPL-3.0-or-later
#include "class/keyedtablemodel.h"

#include <QHash>

namespace velmora {

KeyedTableModel::KeyedTableModel(QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), headers_(std::move(headers)) {}

void KeyedTableModel::setHeaders(const QStringList& headers) {
    if (headers == headers_) return;
    if (headers.size() != headers_.size()) {
        // Other columns: the views lay the table out afresh.
        beginResetModel();
        headers_ = headers;
        endResetModel();
        return;
    }
    headers_ = headers;
    emit headerDataChanged(Qt::Horizontal, 0, int(headers_.size()) - 1);
}

void KeyedTableModel::setRows(std::vector<TableRow> rows) {
    const bool sameKeys =
        rows.size() == rows_.size() &&
        std::equal(rows.begin(), rows.end(), rows_.begin(),
                   [](const TableRow& a, const TableRow& b) { return a.key == b.key; });
    if (sameKeys) {
        rows_ = std::move(rows);
        if (!rows_.empty()) {
            emit dataChanged(index(0, 0), index(int(rows_.size()) - 1, columnCount() - 1));
        }
        return;
    }
    // A change of layout, not a reset: the indexes views keep (selection, current cell) move
    // with their rows' keys, and those of rows gone become invalid.
    emit layoutAboutToBeChanged();
    QHash<QString, int> newRows;
    for (int r = 0; r < int(rows.size()); ++r) newRows.insert(rows[size_t(r)].key, r);
    const QModelIndexList kept = persistentIndexList();
    QModelIndexList moved;
    moved.reserve(kept.size());
    for (const QModelIndex& old : kept) {
        const auto it = old.row() < int(rows_.size())
                            ? newRows.constFind(rows_[size_t(old.row())].key)
                            : newRows.constEnd();
        moved << (it == newRows.constEnd() ? QModelIndex() : createIndex(*it, old.column()));
    }
    rows_ = std::move(rows);
    changePersistentIndexList(kept, moved);
    emit layoutChanged();
}

int KeyedTableModel::rowOf(const QString& key) const {
    for (int r = 0; r < int(rows_.size()); ++r) {
        if (rows_[size_t(r)].key == key) return r;
    }
    return -1;
}

int KeyedTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

int KeyedTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(headers_.size());
}

QVariant KeyedTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    const TableRow& row = rows_[size_t(index.row())];
    if (role == KeyRole) return row.key;
    if (index.column() >= int(row.cells.size())) return {};
    const TableCell& cell = row.cells[size_t(index.column())];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            // A text from a results file may run to millions of characters; laying out a cell
            // of that would stall the window, so a cell shows its start.
            return cell.text.size() > MostShown ? cell.text.left(MostShown - 1) + QChar(0x2026)
                                                : cell.text;
        case SortRole:
            return cell.sortValue.isValid() ? cell.sortValue : QVariant(cell.text);
        case Qt::TextAlignmentRole:
            return cell.number ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
        default:
            return {};
    }
}

QVariant KeyedTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return section < headers_.size() ? QVariant(headers_[section]) : QVariant();
}

}  // namespace velmora
