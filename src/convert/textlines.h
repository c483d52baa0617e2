// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "convert/linecutter.h"

#include <QStringView>

namespace velmora {

// Calls `f(number, line)` for each line of `text`, numbered from 1, without its end (CR LF, LF
// or CR), as views into the text: a text of a million lines is gone through without a list
// of them. A text that ends with a line end has an empty last line, as splitting it would
// give.
template <typename F>
void forEachLine(QStringView text, F f) {
    LineCutter lines(f);
    lines.feed(text);
    lines.finish();
}

// The same for each line of a text read in pieces; false when the text could not be read to
// its end.
template <typename F>
bool forEachLine(const TextPass& text, F f) {
    LineCutter lines(f);
    const bool read = text([&](QStringView piece) {
        lines.feed(piece);
        return true;
    });
    lines.finish();
    return read;
}

}  // namespace velmora
