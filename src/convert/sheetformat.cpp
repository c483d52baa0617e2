// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/sheetformat.h"

#include "terminal/spreadsheettext.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace velmora {

qsizetype usedWidth(const QStringList& cells) {
    qsizetype n = cells.size();
    while (n > 0 && cells[n - 1].trimmed().isEmpty()) --n;
    return n;
}

namespace {

// Takes a sheet's text apart a character at a time into rows of cells.
class SheetSplitter {
public:
    SheetSplitter(const QString& text, QChar separator) : text_(text), separator_(separator) {}
    std::vector<SheetRow> rows() &&;

private:
    // A character inside a quoted cell; `i` moves on past a doubled quote.
    void quotedCharacter(qsizetype& i, QChar c, bool lineEnd);
    // A character outside quotes.
    void plainCharacter(QChar c, bool lineEnd);
    void endCell();
    void endRow();

    const QString& text_;
    const QChar separator_;
    std::vector<SheetRow> rows_;
    SheetRow row_{1, {}};
    QString cell_;
    bool quoted_ = false;    // the cell began with a quote
    bool inQuotes_ = false;  // inside that quote now
    int line_ = 1;
};

std::vector<SheetRow> SheetSplitter::rows() && {
    for (qsizetype i = 0; i < text_.size(); ++i) {
        const QChar c = text_.at(i);
        const bool lineEnd = c == QLatin1Char('\n') || c == QLatin1Char('\r');
        if (lineEnd && c == QLatin1Char('\r') && i + 1 < text_.size() &&
            text_.at(i + 1) == QLatin1Char('\n')) {
            ++i;
        }
        if (inQuotes_) {
            quotedCharacter(i, c, lineEnd);
        } else {
            plainCharacter(c, lineEnd);
        }
    }
    endRow();
    return std::move(rows_);
}

void SheetSplitter::quotedCharacter(qsizetype& i, QChar c, bool lineEnd) {
    if (c != QLatin1Char('"')) {
        cell_ += lineEnd ? QChar(QLatin1Char('\n')) : c;
        if (lineEnd) ++line_;
    } else if (i + 1 < text_.size() && text_.at(i + 1) == QLatin1Char('"')) {
        cell_ += c;
        ++i;
    } else {
        inQuotes_ = false;
    }
}

void SheetSplitter::plainCharacter(QChar c, bool lineEnd) {
    if (c == separator_) {
        endCell();
    } else if (lineEnd) {
        ++line_;
        endRow();
    } else if (c == QLatin1Char('"') && cell_.trimmed().isEmpty() && !quoted_) {
        cell_.clear();
        quoted_ = inQuotes_ = true;
    } else if (!quoted_ || c != QLatin1Char(' ')) {
        // Text after a closing quote is kept, so that nothing typed is lost.
        cell_ += c;
    }
}

void SheetSplitter::endCell() {
    // A cell written with an apostrophe before a formula's first character is that text.
    row_.cells << formulaUnguarded(quoted_ ? cell_ : cell_.trimmed());
    cell_.clear();
    quoted_ = false;
}

void SheetSplitter::endRow() {
    endCell();
    if (usedWidth(row_.cells) > 0) rows_.push_back(row_);
    row_ = SheetRow{line_, {}};
}

}  // namespace

std::vector<SheetRow> splitSheet(const QString& text, QChar separator) {
    return SheetSplitter(text, separator).rows();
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
