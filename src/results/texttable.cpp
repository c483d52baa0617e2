// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/texttable.h"

#include "terminal/terminaltext.h"

#include <algorithm>

namespace velmora {

// Lays out rows of cells as padded columns, either all at once in alignedColumns or row by row
// with StreamedColumns, where widen has to see every row before line writes the first. Both
// measure a cell as terminalText gives it, so characters added by escaping count towards the
// width. In alignedColumns no row may have more cells than `right` has entries, because the cell's
// place indexes both vectors directly.
QString alignedColumns(const std::vector<QStringList>& rows, const std::vector<bool>& right,
                       const QString& indent) {
    // The cells hold texts from the results files, shown as texts, never obeyed.
    std::vector<QStringList> shown;
    shown.reserve(rows.size());
    for (const QStringList& r : rows) {
        QStringList cells;
        for (const QString& cell : r) cells << terminalText(cell);
        shown.push_back(std::move(cells));
    }
    std::vector<qsizetype> widths(right.size(), 0);
    for (const QStringList& r : shown) {
        for (qsizetype c = 0; c < r.size(); ++c) widths[c] = std::max(widths[c], r[c].size());
    }
    QString out;
    for (const QStringList& r : shown) {
        QString line = indent;
        for (qsizetype c = 0; c < r.size(); ++c) {
            if (c > 0) line += QStringLiteral("  ");
            if (right[c]) {
                // In a column 5 wide, "50 %" becomes " 50 %".
                line += r[c].rightJustified(widths[c]);
            } else {
                // Padding the last cell would only leave spaces at the end of the line.
                line += c + 1 == r.size() ? r[c] : r[c].leftJustified(widths[c]);
            }
        }
        out += line + QLatin1Char('\n');
    }
    return out;
}

void StreamedColumns::widen(const QStringList& cells) {
    // Cells beyond the columns given to the constructor are passed over, here and in line.
    for (qsizetype c = 0; c < cells.size() && size_t(c) < widths_.size(); ++c) {
        widths_[size_t(c)] = std::max(widths_[size_t(c)], terminalText(cells[c]).size());
    }
}

QString StreamedColumns::line(const QStringList& cells, const QString& indent) const {
    QString out = indent;
    for (qsizetype c = 0; c < cells.size() && size_t(c) < widths_.size(); ++c) {
        const QString shown = terminalText(cells[c]);
        if (c > 0) out += QStringLiteral("  ");
        if (right_[size_t(c)]) {
            out += shown.rightJustified(widths_[size_t(c)]);
        } else {
            out += c + 1 == cells.size() ? shown : shown.leftJustified(widths_[size_t(c)]);
        }
    }
    return out + QLatin1Char('\n');
}

}  // namespace velmora
