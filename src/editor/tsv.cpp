// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/tsv.h"

namespace velmora {

namespace {

// Turns blocks of cells into tab-separated text and reads such text back. Writing puts quotes only
// around cells whose tabs, line breaks or double quotes could be taken for structure. Reading is a
// single pass that gathers characters into a cell, cells into a line and lines into the block,
// while cellStart decides whether a double quote opens a quoted cell or is plain text.
bool needsQuotes(const QString& cell) {
    for (QChar c : cell) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r') ||
            c == QLatin1Char('"')) {
            return true;
        }
    }
    return false;
}

bool isLineEnd(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

}  // namespace

QString cellsToTsv(const CellBlock& block) {
    QString out;
    for (const std::vector<QString>& line : block) {
        for (size_t c = 0; c < line.size(); ++c) {
            if (c > 0) out += QLatin1Char('\t');
            const QString& cell = line[c];
            if (needsQuotes(cell)) {
                out += QLatin1Char('"') +
                       QString(cell).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
                       QLatin1Char('"');
            } else {
                out += cell;
            }
        }
        out += QLatin1Char('\n');
    }
    return out;
}

CellBlock tsvToCells(const QString& text) {
    CellBlock block;
    std::vector<QString> line;
    QString cell;
    const qsizetype n = text.size();
    qsizetype i = 0;
    bool lineOpen = false;
    bool cellStart = true;
    while (i < n) {
        lineOpen = true;
        if (text[i] == QLatin1Char('"') && cellStart) {
            cellStart = false;
            // A quoted cell: up to the quote not doubled; text after it up to the tab stays.
            for (++i; i < n; ++i) {
                if (text[i] == QLatin1Char('"')) {
                    if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                        cell += QLatin1Char('"');
                        ++i;
                    } else {
                        ++i;
                        break;
                    }
                } else {
                    cell += text[i];
                }
            }
            // cellStart stays false here, so text after the closing quote joins the same cell:
            // "a"b gives ab.
            continue;
        }
        const QChar c = text[i];
        cellStart = c == QLatin1Char('\t') || isLineEnd(c);
        if (c == QLatin1Char('\t')) {
            line.push_back(std::move(cell));
            cell.clear();
            ++i;
        } else if (isLineEnd(c)) {
            line.push_back(std::move(cell));
            cell.clear();
            block.push_back(std::move(line));
            line.clear();
            lineOpen = false;
            // CR LF is stepped over as one line end; taken singly it would add an empty line.
            i += (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ? 2 : 1;
        } else {
            cell += c;
            ++i;
        }
    }
    // Text without a final line end still has its last line to hand over, and so has a quoted cell
    // never closed. After a final tab this adds the empty last cell.
    if (lineOpen) {
        line.push_back(std::move(cell));
        block.push_back(std::move(line));
    }
    return block;
}

}  // namespace velmora
