// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/sheetformat.h"

#include "terminal/spreadsheettext.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <map>

namespace velmora {

qsizetype usedWidth(const QStringList& cells) {
    qsizetype n = cells.size();
    while (n > 0 && cells[n - 1].trimmed().isEmpty()) --n;
    return n;
}

std::vector<SheetRow> splitSheet(const QString& text, QChar separator) {
    std::vector<SheetRow> rows;
    SheetRow row{1, {}};
    QString cell;
    bool quoted = false;    // the cell began with a quote
    bool inQuotes = false;  // inside that quote now
    int line = 1;
    auto endCell = [&] {
        // A cell written with an apostrophe before a formula's first character is that text.
        row.cells << formulaUnguarded(quoted ? cell : cell.trimmed());
        cell.clear();
        quoted = false;
    };
    auto endRow = [&] {
        endCell();
        if (usedWidth(row.cells) > 0) rows.push_back(row);
        row = SheetRow{line, {}};
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool lineEnd = c == QLatin1Char('\n') || c == QLatin1Char('\r');
        if (lineEnd && c == QLatin1Char('\r') && i + 1 < text.size() &&
            text.at(i + 1) == QLatin1Char('\n')) {
            ++i;
        }
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    cell += c;
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                cell += lineEnd ? QChar(QLatin1Char('\n')) : c;
                if (lineEnd) ++line;
            }
        } else if (c == separator) {
            endCell();
        } else if (lineEnd) {
            ++line;
            endRow();
        } else if (c == QLatin1Char('"') && cell.trimmed().isEmpty() && !quoted) {
            cell.clear();
            quoted = inQuotes = true;
        } else if (!quoted) {
            cell += c;
        } else if (c != QLatin1Char(' ')) {
            // Text after a closing quote is kept, so that nothing typed is lost.
            cell += c;
        }
    }
    endRow();
    return rows;
}

QChar sheetSeparator(const QString& text, const QString& path) {
    if (path.endsWith(QLatin1String(".tsv"), Qt::CaseInsensitive)) return QLatin1Char('\t');
    const std::array<QChar, 3> candidates{QLatin1Char('\t'), QLatin1Char(';'), QLatin1Char(',')};
    std::array<int, 3> counts{};
    bool inQuotes = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"')) inQuotes = !inQuotes;
        if (inQuotes) continue;
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) break;
        for (size_t k = 0; k < candidates.size(); ++k) counts[k] += c == candidates[k];
    }
    size_t best = 2;
    for (size_t k = 0; k < candidates.size(); ++k) {
        if (counts[k] > counts[best]) best = k;
    }
    return candidates[best];
}

bool isHeaderRow(const QStringList& cells) {
    static const QRegularExpression name(
        QStringLiteral("^(stationary( part)?|fluid( part)?|question( text)?|questions|prompt|"
                       "term|definition|(right |correct )?answers?|solution|number|no\\.?|#)$"),
        QRegularExpression::CaseInsensitiveOption);
    bool any = false;
    for (const QString& c : cells) {
        const QString t = c.simplified();
        if (t.isEmpty()) continue;
        if (!name.match(t).hasMatch()) return false;
        any = true;
    }
    return any;
}

ImportResult readSheet(const QString& text, const QString& path) {
    ImportResult result;
    std::vector<SheetRow> rows = splitSheet(text, sheetSeparator(text, path));
    if (rows.empty()) {
        result.error = QStringLiteral("the file holds no rows");
        return result;
    }
    // The sheet's columns: the header's, or those most rows use, so that a row whose last cells
    // are empty (a question without its answer) still reads in the right columns.
    qsizetype width = 0;
    // A test file saved by a spreadsheet with another separator: its header, its number
    // column and its end row.
    const bool testColumns = rows.front().cells.value(0).trimmed() == QLatin1String("BOT");
    if (testColumns || isHeaderRow(rows.front().cells)) {
        width = testColumns ? 4 : usedWidth(rows.front().cells);
        rows.erase(rows.begin());
    } else {
        std::map<qsizetype, int> widths;
        for (const SheetRow& row : rows) ++widths[usedWidth(row.cells)];
        for (const auto& [w, n] : widths) {
            if (n >= widths[width]) width = w;
        }
    }
    if (testColumns) {
        const auto end = std::find_if(rows.begin(), rows.end(), [](const SheetRow& r) {
            return r.cells.value(0).trimmed() == QLatin1String("EOT");
        });
        rows.erase(end, rows.end());
    }
    if (width < 2 || width > 4) {
        result.error = QStringLiteral(
                           "the rows hold %1 cells; a sheet has 2 columns (question, "
                           "answer) or 3 (stationary part, question, answer)")
                           .arg(width);
        return result;
    }
    for (SheetRow& row : rows) {
        QStringList& c = row.cells;
        const qsizetype used = usedWidth(c);
        if (used > width) {
            result.leftOut.push_back(
                {row.line, QStringLiteral("the row holds %1 cells, not %2").arg(used).arg(width)});
            continue;
        }
        while (c.size() < width) c << QString();
        if (width == 2) {
            result.questions.push_back({QString(), c[0], c[1], row.line});
        } else if (width == 4) {
            // The first column numbers the questions, which the writer numbers afresh.
            result.questions.push_back({c[1], c[2], c[3], row.line});
        } else {
            result.questions.push_back({c[0], c[1], c[2], row.line});
        }
    }
    return result;
}

QString sheetLine(const QStringList& cells, QChar separator) {
    QStringList out;
    for (const QString& c : cells) {
        const bool quote = c.contains(separator) || c.contains(QLatin1Char('"')) ||
                           c.contains(QLatin1Char('\n')) || c.contains(QLatin1Char('\r')) ||
                           c != c.trimmed();
        QString q = c;
        out << (quote ? QLatin1Char('"') + q.replace(QLatin1String("\""), QLatin1String("\"\"")) +
                            QLatin1Char('"')
                      : c);
    }
    return out.join(separator);
}

}  // namespace velmora
