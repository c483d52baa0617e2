// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "convert/linecutter.h"

#include <QIODevice>

namespace velmora {

// A file's text read as the program decodes files (see TextDecoder), a piece at a time, as
// often as a reader needs it: its encoding is settled once, by a pass over its bytes, so that
// every reading gives the same text from its start and none is cut short by bytes that turn
// out not to be UTF-8.
class SettledText {
public:
    // `device` is open for reading, can seek and outlives this.
    explicit SettledText(QIODevice& device);

    // One reading of the text from its start, until `piece` says to stop; false when the
    // device failed.
    bool read(const TextPiece& piece);
    TextPass pass() {
        return [this](const TextPiece& piece) { return read(piece); };
    }

private:
    QIODevice& device_;
    bool windows1252_ = false;
    bool failed_ = false;
};

}  // namespace velmora
