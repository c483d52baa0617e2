// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/linecutter.h"

namespace velmora {

// Cuts pieces into numbered lines: a line lying within one piece is passed on as a view of it, one
// that spans pieces is gathered in `open_` first.
void LineCutter::feed(QStringView piece) {
    qsizetype start = 0;
    if (afterCr_ && !piece.isEmpty()) {
        afterCr_ = false;
        if (piece.front() == QLatin1Char('\n')) start = 1;
    }
    for (qsizetype at = start; at < piece.size(); ++at) {
        const QChar c = piece[at];
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r')) continue;
        if (open_.isEmpty()) {
            line_(++number_, piece.mid(start, at - start));
        } else {
            open_ += piece.mid(start, at - start);
            // The view points into `open_`, which is cleared next, so the callback must copy what
            // it keeps.
            line_(++number_, open_);
            open_.clear();
        }
        if (c == QLatin1Char('\r')) {
            // With "a\r" then "\nb", the next call skips the "\n" instead of counting an empty
            // line.
            if (at + 1 == piece.size()) afterCr_ = true;
            if (at + 1 < piece.size() && piece[at + 1] == QLatin1Char('\n')) ++at;
        }
        start = at + 1;
    }
    open_ += piece.mid(start);
}

void LineCutter::finish() {
    line_(++number_, open_);
    open_.clear();
    afterCr_ = false;
}

TextPass wholeText(const QString& text) {
    return [&text](const TextPiece& piece) {
        piece(text);
        return true;
    };
}

}  // namespace velmora
