// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/texttable.h"

#include "terminal/terminaltext.h"

#include <algorithm>

namespace velmora {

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
                line += r[c].rightJustified(widths[c]);
            } else {
                line += c + 1 == r.size() ? r[c] : r[c].leftJustified(widths[c]);
            }
        }
        out += line + QLatin1Char('\n');
    }
    return out;
}

}  // namespace velmora
