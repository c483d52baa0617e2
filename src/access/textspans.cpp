// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/textspans.h"

#include <QTextBoundaryFinder>

#include <vector>

namespace velmora {

namespace {

// Where the pieces of the text start, in order, and the text's length last.
std::vector<int> pieceBounds(const QString& text, QAccessible::TextBoundaryType kind) {
    const int length = int(text.size());
    std::vector<int> bounds{0};
    if (kind == QAccessible::NoBoundary) {
        // The whole text is one piece.
    } else if (kind == QAccessible::LineBoundary || kind == QAccessible::ParagraphBoundary) {
        for (int i = 0; i + 1 < length; ++i) {
            if (text.at(i) == QLatin1Char('\n')) bounds.push_back(i + 1);
        }
    } else {
        const auto type = kind == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
                          : kind == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                              : QTextBoundaryFinder::Sentence;
        QTextBoundaryFinder finder(type, text);
        // Only the boundaries where a word (sentence, character) starts or ends part pieces: a
        // run of spaces is one piece, not a piece for every space.
        const auto parts = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
        for (qsizetype at = finder.toNextBoundary(); at > 0 && at < length;
             at = finder.toNextBoundary()) {
            if (finder.boundaryReasons() & parts) bounds.push_back(int(at));
        }
    }
    if (length > 0) bounds.push_back(length);
    return bounds;
}

}  // namespace

TextSpan textSpanAround(const QString& text, int offset, QAccessible::TextBoundaryType kind,
                        TextSide side) {
    const int length = int(text.size());
    if (offset < 0 || offset > length) return {};
    if (length == 0) return side == TextSide::At ? TextSpan{0, 0} : TextSpan{};
    const std::vector<int> bounds = pieceBounds(text, kind);
    const int pieces = int(bounds.size()) - 1;
    // The piece holding the offset; the offset at the end holds the last piece, or for
    // characters the empty one after it (numbered `pieces`).
    int piece = pieces - 1;
    if (offset == length) {
        if (kind == QAccessible::CharBoundary) piece = pieces;
    } else {
        while (bounds[size_t(piece)] > offset) --piece;
    }
    if (side == TextSide::Before) --piece;
    if (side == TextSide::After) ++piece;
    if (piece < 0 || piece > pieces) return {};
    if (piece == pieces) return side == TextSide::At ? TextSpan{length, length} : TextSpan{};
    return {bounds[size_t(piece)], bounds[size_t(piece) + 1]};
}

}  // namespace velmora
