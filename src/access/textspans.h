// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QString>

namespace velmora {

// A piece of a text, from start up to end (not included); -1 and -1 when there is none.
struct TextSpan {
    int start = -1;
    int end = -1;
    bool operator==(const TextSpan&) const = default;
};

// Where the piece asked for lies: the one before the piece holding the offset, that piece
// itself, or the one after it.
enum class TextSide { Before, At, After };

// The character, word, sentence or line around an offset of a text, as a screen reader asks for
// it. The text is cut into pieces at the boundaries of the kind asked for (words and the runs
// of spaces or marks between them are pieces of their own; a line ends after its line feed);
// the offset's piece is the one it lies in. The offset after the last character stands at the
// last piece, except for characters, where it is at the empty piece after the text. Offsets
// below 0 or beyond the text's length lie in no piece. Every answer takes one pass over the
// text.
TextSpan textSpanAround(const QString& text, int offset, QAccessible::TextBoundaryType kind,
                        TextSide side);

}  // namespace velmora
