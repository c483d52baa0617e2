// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

namespace velmora {

// Cuts text handed over a piece at a time into lines, at CR, LF or CR LF, and each line into
// its fields at every comma. A line that ends in a later piece is kept until then, up to
// MostLineSize characters; a longer line is handed on empty, marked too long, so a file
// without line ends cannot fill the memory.
class LineSplitter {
public:
    static constexpr qsizetype MostLineSize = 4 * 1024 * 1024;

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

// The fields of a line, split at every comma.
void splitFields(QStringView line, std::vector<QStringView>& fields);

}  // namespace velmora
