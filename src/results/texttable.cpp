// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/texttable.h"

#include <algorithm>

namespace velmora {

QString alignedColumns(const std::vector<QStringList>& rows, const std::vector<bool>& right,
                       const QString& indent) {
    std::vector<qsizetype> widths(right.size(), 0);
    for (const QStringList& r : rows) {
        for (qsizetype c = 0; c < r.size(); ++c) widths[c] = std::max(widths[c], r[c].size());
    }
    QString out;
    for (const QStringList& r : rows) {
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
