// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <functional>

namespace velmora {

// Cuts a text given a piece at a time into lines, numbered from 1, without their ends (CR LF,
// LF or CR, also where a piece ends between the CR and the LF). Only the line not yet ended
// is held. The text's last line is given by finish(), empty when the text ends with a line
// end, as splitting the whole text would give it.
class LineCutter {
public:
    using Line = std::function<void(int number, QStringView line)>;

    explicit LineCutter(Line line) : line_(std::move(line)) {}
    void feed(QStringView piece);
    void finish();

private:
    Line line_;
    QString open_;  // the start of a line that runs on into the next piece
    int number_ = 0;
    bool afterCr_ = false;  // the piece before ended with a CR
};

// One reading of a text from its start, a piece at a time: calls `piece` with each piece in
// order until it returns false or the text ends. False when the text could not be read to
// where it was meant to end. A text may be read several times.
using TextPiece = std::function<bool(QStringView piece)>;
using TextPass = std::function<bool(const TextPiece& piece)>;

// A text held whole as one reading of one piece; `text` outlives the pass.
TextPass wholeText(const QString& text);

}  // namespace velmora
