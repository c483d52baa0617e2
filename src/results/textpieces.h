// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/atomicwrite.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace velmora {

// The next part of a report (a row or a few): appended to `text`; false once there is none.
using TextParts = std::function<bool(QString& text)>;

// A report made a part at a time and given as UTF-8 pieces of some tens of kilobytes, so that
// the safe write stores it while it is made and no more than a piece is ever held. `prefix`
// (such as a byte-order mark) opens the first piece.
ChunkSource utf8Pieces(TextParts parts, QByteArray prefix = {});

}  // namespace velmora
