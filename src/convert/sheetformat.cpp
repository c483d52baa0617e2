// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/sheetformat.h"

#include "convert/questiontext.h"
#include "terminal/spreadsheettext.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace velmora {

// Reads questions from CSV or TSV text and writes single lines of it. readSheet has sheetSeparator
// choose the separator and splitSheet cut the text into rows, settles on one column count for the
// whole sheet, and maps each row's cells to a question by that count. The count ignores empty
// cells at the end of a row, which is what this function measures. sheetLine quotes cells in the
// way that splitSheet undoes.
qsizetype usedWidth(const QStringList& cells) {
    // Empty cells before a filled one still count: "a,,b,," has a used width of 3.
    qsizetype n = cells.size();
    while (n > 0 && cells[n - 1].trimmed().isEmpty()) --n;
    return n;
}

std::vector<SheetRow> splitSheet(const QString& text, QChar separator) {
    std::vector<SheetRow> rows;
    SheetSplitter split(separator, [&rows](SheetRow& row) { rows.push_back(std::move(row)); });
    split.feed(text);
    split.finish();
    return rows;
}

namespace {

QChar separatorOf(const TextPass& text, const QString& path) {
    if (path.endsWith(QLatin1String(".tsv"), Qt::CaseInsensitive)) return QLatin1Char('\t');
    const std::array<QChar, 3> candidates{QLatin1Char('\t'), QLatin1Char(';'), QLatin1Char(',')};
    std::array<int, 3> counts{};
    bool inQuotes = false;
    // Only the first line counts: the reading stops at its end.
    text([&](QStringView piece) {
        for (const QChar c : piece) {
            if (c == QLatin1Char('"')) inQuotes = !inQuotes;
            if (inQuotes) continue;
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) return false;
            for (size_t k = 0; k < candidates.size(); ++k) counts[k] += c == candidates[k];
        }
        return true;
    });
    size_t best = 2;
    for (size_t k = 0; k < candidates.size(); ++k) {
        if (counts[k] > counts[best]) best = k;
    }
    return candidates[best];
}

}  // namespace

QChar sheetSeparator(const QString& text, const QString& path) {
    return separatorOf(wholeText(text), path);
}

// True only when every filled cell is a known column name, so a first row of "Question" and "4" is
// data. A row with no filled cell is no header.
bool isHeaderRow(const QStringList& cells) {
    // Must match the whole cell: "Question" is a name, "Question 1" is not.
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

namespace {

// What the first reading tells of a sheet's rows: how many there are, whether the first
// names the columns (or is a test file's header), where a test file's end row stands, and how
// many rows use each width.
struct SheetShape {
    qsizetype rows = 0;
    bool testColumns = false;
    bool header = false;
    qsizetype firstWidth = 0;
    qsizetype endRow = -1;  // the first "EOT" row after a test file's header
    std::map<qsizetype, int> widths;
};

// The sheet's columns: the header's, or those most rows use, so that a row whose last cells
// are empty (a question without its answer) still reads in the right columns.
qsizetype widthOf(SheetShape& shape) {
    if (shape.testColumns) return 4;
    if (shape.header) return shape.firstWidth;
    qsizetype width = 0;
    for (const auto& [w, n] : shape.widths) {
        if (n >= shape.widths[width]) width = w;
    }
    return width;
}

// One row below the header as a question, or left out.
void takeRow(SheetRow& row, qsizetype width, ImportResult& result) {
    QStringList& c = row.cells;
    const qsizetype used = usedWidth(c);
    if (used > width) {
        result.leftOut.push_back({row.line, QCoreApplication::translate(
                                                "ImportReasons", "the row holds %1 cells, not %2")
                                                .arg(used)
                                                .arg(width)});
        return;
    }
    while (c.size() < width) c << QString();
    if (width == 2) {
        keepQuestion(result, {QString(), c[0], c[1], row.line});
    } else if (width == 4) {
        // The first column numbers the questions, which the writer numbers afresh.
        keepQuestion(result, {c[1], c[2], c[3], row.line});
    } else {
        keepQuestion(result, {c[0], c[1], c[2], row.line});
    }
}

bool splitEach(const TextPass& text, QChar separator, const SheetSplitter::Row& row) {
    SheetSplitter split(separator, row);
    const bool read = text([&split](QStringView piece) {
        split.feed(piece);
        return true;
    });
    split.finish();
    return read;
}

// The first reading: the shape of the sheet's rows; false when the text could not be read.
bool readShape(const TextPass& text, QChar separator, SheetShape& shape) {
    return splitEach(text, separator, [&shape](SheetRow& row) {
        const QString first = row.cells.value(0).trimmed();
        if (shape.rows == 0) {
            // A test file saved by a spreadsheet with another separator: its header, its
            // number column and its end row.
            shape.testColumns = first == QLatin1String("BOT");
            shape.header = isHeaderRow(row.cells);
            shape.firstWidth = usedWidth(row.cells);
        } else if (shape.testColumns && shape.endRow < 0 && first == QLatin1String("EOT")) {
            shape.endRow = shape.rows;
        }
        ++shape.widths[usedWidth(row.cells)];
        ++shape.rows;
    });
}

}  // namespace

ImportResult readSheet(const QString& text, const QString& path) {
    return readSheet(wholeText(text), path);
}

ImportResult readSheet(const TextPass& text, const QString& path, QuestionStream* stream) {
    ImportResult result;
    result.stream = stream;
    const QChar separator = separatorOf(text, path);
    SheetShape shape;
    if (!readShape(text, separator, shape)) {
        result.error = QStringLiteral("reading it failed");
        return result;
    }
    if (shape.rows == 0) {
        result.error = QStringLiteral("the file holds no rows");
        return result;
    }
    const qsizetype width = widthOf(shape);
    if (width < 2 || width > 4) {
        result.error = QStringLiteral(
                           "the rows hold %1 cells; a sheet has 2 columns (question, "
                           "answer) or 3 (stationary part, question, answer)")
                           .arg(width);
        return result;
    }
    const bool headed = shape.testColumns || shape.header;
    const qsizetype end = shape.endRow < 0 ? shape.rows : shape.endRow;
    qsizetype at = 0;
    const bool again = splitEach(text, separator, [&](SheetRow& row) {
        const qsizetype index = at++;
        if ((index == 0 && headed) || index >= end) return;
        takeRow(row, width, result);
    });
    if (!again) result.error = QStringLiteral("reading it failed");
    return result;
}

// The line comes without a line end, which is the caller's to add.
QString sheetLine(const QStringList& cells, QChar separator) {
    QStringList out;
    for (const QString& c : cells) {
        // Cells with white space at either end are quoted too, as splitSheet would trim it
        // otherwise.
        const bool quote = c.contains(separator) || c.contains(QLatin1Char('"')) ||
                           c.contains(QLatin1Char('\n')) || c.contains(QLatin1Char('\r')) ||
                           c != c.trimmed();
        // replace() changes the text in place, so it works on a copy.
        QString q = c;
        out << (quote ? QLatin1Char('"') + q.replace(QLatin1String("\""), QLatin1String("\"\"")) +
                            QLatin1Char('"')
                      : c);
    }
    return out.join(separator);
}

}  // namespace velmora
