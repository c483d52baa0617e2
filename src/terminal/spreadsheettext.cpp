// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/spreadsheettext.h"

namespace velmora {

namespace {

// What a spreadsheet skips before it looks for a formula.
bool skippedBeforeFormula(QChar c) {
    return c.isSpace() || c.category() == QChar::Other_Format;
}

}  // namespace

bool looksLikeFormula(const QString& text) {
    // Tested before the loop, which would skip a leading tab or CR as a blank and judge by what
    // follows.
    if (text.startsWith(QLatin1Char('\t')) || text.startsWith(QLatin1Char('\r'))) return true;
    for (const QChar c : text) {
        if (!skippedBeforeFormula(c)) return QStringLiteral("=+-@").contains(c);
    }
    return false;
}

QString formulaGuarded(const QString& text) {
    return looksLikeFormula(text) ? QLatin1Char('\'') + text : text;
}

QString formulaUnguarded(const QString& cell) {
    // The apostrophe goes only where a formula follows: '=A1 becomes =A1, while 'tis keeps its
    // own.
    if (cell.startsWith(QLatin1Char('\'')) && looksLikeFormula(cell.mid(1))) return cell.mid(1);
    return cell;
}

}  // namespace velmora
