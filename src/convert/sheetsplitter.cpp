// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/sheetsplitter.h"

#include "convert/sheetformat.h"
#include "terminal/spreadsheettext.h"

namespace velmora {

// Builds rows from single characters, with flags and a half-built cell that outlive each call, so
// a piece may end anywhere. Each character goes to the quoted or the plain handling, and a line
// end outside quotes hands the row on. The last row comes only with finish().
void SheetSplitter::feed(QStringView piece) {
    for (const QChar c : piece) character(c);
}

void SheetSplitter::character(QChar c) {
    if (std::exchange(afterCr_, false) && c == QLatin1Char('\n')) return;
    if (std::exchange(quoteEnds_, false)) {
        if (c == QLatin1Char('"')) {
            cell_ += c;
            return;
        }
        // The quote before closed the cell; this character still goes on below, as a separator or
        // line end may.
        inQuotes_ = false;
    }
    const bool lineEnd = c == QLatin1Char('\n') || c == QLatin1Char('\r');
    afterCr_ = c == QLatin1Char('\r');
    if (inQuotes_) {
        quotedCharacter(c, lineEnd);
    } else {
        plainCharacter(c, lineEnd);
    }
}

void SheetSplitter::finish() {
    quoteEnds_ = false;
    // After a final line end this row holds no text and is dropped.
    endRow();
}

void SheetSplitter::quotedCharacter(QChar c, bool lineEnd) {
    if (c != QLatin1Char('"')) {
        cell_ += lineEnd ? QChar(QLatin1Char('\n')) : c;
        if (lineEnd) ++line_;
    } else {
        quoteEnds_ = true;
    }
}

void SheetSplitter::plainCharacter(QChar c, bool lineEnd) {
    if (c == separator_) {
        endCell();
    } else if (lineEnd) {
        ++line_;
        endRow();
    } else if (c == QLatin1Char('"') && cell_.trimmed().isEmpty() && !quoted_) {
        // Drops the blanks before the opening quote.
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
    if (usedWidth(row_.cells) > 0) take_(row_);
    row_ = SheetRow{line_, {}};
}

}  // namespace velmora
