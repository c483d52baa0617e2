// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "testfile/recordreader.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <limits>
#include <vector>

namespace velmora {

// Cuts text handed over a piece at a time into lines, at CR, LF or CR LF, and each line into
// its fields at every comma. A line that ends in a later piece is kept until then, up to
// MostLineSize characters; a longer line is handed on empty, marked too long, so a file
// without line ends cannot fill the memory.
class LineSplitter {
public:
    // The longest line the program writes into a results file: a question line of eight texts
    // (stationary part, question, right answer, the choice and the four choices), each as long
    // as a test's reader keeps one, with its number, result and commas.
    static constexpr qsizetype MostLineSize = 8 * MaximumTextLength + 64;

    // Gets each line without its end, its fields (views of the line, which it may change) and
    // whether it was too long; returns false to stop: nothing more is handed on.
    using Handler =
        std::function<bool(QStringView line, std::vector<QStringView>& fields, bool tooLong)>;

    explicit LineSplitter(Handler handler) : handler_(std::move(handler)) {}

    // Hands on every line that ends in `piece`; false once the handler has stopped.
    bool feed(QStringView piece);
    // Hands on the last line when it has no line end.
    void finish();

private:
    bool handOn(QStringView line);

    Handler handler_;
    QString carry_;  // the start of a line that a later piece ends
    bool carrying_ = false, tooLong_ = false, skipLineFeed_ = false, stopped_ = false;
    std::vector<QStringView> fields_;
};

// The fields of a line, split at every comma; or at the first `most` - 1 commas, the last field
// then holding the rest of the line, so that looking at a line's start costs no more than
// that start.
void splitFields(QStringView line, std::vector<QStringView>& fields,
                 qsizetype most = std::numeric_limits<qsizetype>::max());

}  // namespace velmora
