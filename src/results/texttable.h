// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace velmora {

// Rows as columns padded to their widest cell, each line after `indent`, cells two spaces
// apart; the columns `right` says are aligned to the right, the last column of the others
// is not padded. Every cell is shown with its control and format characters escaped.
QString alignedColumns(const std::vector<QStringList>& rows, const std::vector<bool>& right,
                       const QString& indent);

// The same a row at a time, for a table too long to hold: the widths are first taken from
// every row (`widen`), then each row is written padded to them (`line`).
class StreamedColumns {
public:
    explicit StreamedColumns(std::vector<bool> right) : right_(std::move(right)) {
        widths_.assign(right_.size(), 0);
    }
    void widen(const QStringList& cells);
    QString line(const QStringList& cells, const QString& indent) const;

private:
    std::vector<bool> right_;
    std::vector<qsizetype> widths_;
};

}  // namespace velmora
