// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/textpieces.h"

#include <memory>

namespace velmora {

namespace {

// Characters gathered before they are handed on as one piece: large enough that the writes
// are few, small enough that a piece costs nothing beside the figures.
constexpr qsizetype PieceCharacters = 32 * 1024;

struct PieceState {
    TextParts parts;
    QByteArray prefix;
    QString text;
    QByteArray bytes;
    bool done = false;
};

}  // namespace

ChunkSource utf8Pieces(TextParts parts, QByteArray prefix) {
    auto state = std::make_shared<PieceState>();
    state->parts = std::move(parts);
    state->prefix = std::move(prefix);
    return [state]() -> QByteArrayView {
        PieceState& s = *state;
        s.text.resize(0);
        while (!s.done && s.text.size() < PieceCharacters) s.done = !s.parts(s.text);
        s.bytes = s.prefix + s.text.toUtf8();
        s.prefix.clear();
        return s.bytes;
    };
}

}  // namespace velmora
