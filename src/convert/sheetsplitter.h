// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

namespace velmora {

// One row of a spreadsheet's text, its cells in order and the line it starts on.
struct SheetRow {
    int line = 0;
    QStringList cells;
};

// Takes a sheet's text apart a character at a time into rows of cells, given the text a piece
// at a time (a CR LF or a doubled quote may stand across two pieces): a quoted cell runs to the
// next double quote that is not doubled (two stand for one; separators and line breaks inside
// are text), an unquoted cell is trimmed of spaces, CR LF, LF and CR end a row. Each row that
// holds text goes to `row` as soon as it ends.
class SheetSplitter {
public:
    using Row = std::function<void(SheetRow& row)>;
    SheetSplitter(QChar separator, Row row) : separator_(separator), take_(std::move(row)) {}

    void feed(QStringView piece);
    // The end of the text: its last row.
    void finish();

private:
    void character(QChar c);
    // A character inside a quoted cell.
    void quotedCharacter(QChar c, bool lineEnd);
    // A character outside quotes.
    void plainCharacter(QChar c, bool lineEnd);
    void endCell();
    void endRow();

    const QChar separator_;
    Row take_;
    SheetRow row_{1, {}};
    QString cell_;
    bool quoted_ = false;     // the cell began with a quote
    bool inQuotes_ = false;   // inside that quote now
    bool quoteEnds_ = false;  // a quote inside quotes, ending it unless another follows
    bool afterCr_ = false;    // a CR, whose LF (if one follows) belongs to it
    int line_ = 1;
};

}  // namespace velmora
