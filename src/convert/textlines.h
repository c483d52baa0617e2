// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

namespace velmora {

// Calls `f(number, line)` for each line of `text`, numbered from 1, without its end (CR LF, LF
// or CR), as views into the text: a text of a million lines is gone through without a list
// of them. A text that ends with a line end has an empty last line, as splitting it would
// give.
template <typename F>
void forEachLine(QStringView text, F f) {
    int number = 0;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r')) continue;
        f(++number, text.mid(start, at - start));
        if (c == QLatin1Char('\r') && at + 1 < text.size() && text[at + 1] == QLatin1Char('\n')) {
            ++at;
        }
        start = at + 1;
    }
    f(++number, text.mid(start));
}

}  // namespace velmora
