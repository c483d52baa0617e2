// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/lineshapes.h"

#include "check/lineshapescanner.h"
#include "testfile/textdecoder.h"

#include <optional>

namespace velmora {

LineShapes scanLineShapes(QIODevice& device) {
    TextDecoder decoder(device);
    // Only the places of quotes, separators and line ends count, which every reading of the
    // bytes keeps; bytes that are not UTF-8 read as U+FFFD.
    decoder.continuePastInvalid();
    std::optional<LineShapeScanner> scanner;
    const char* piece = nullptr;
    qsizetype size = 0;
    while (decoder.readBytes(piece, size)) {
        // The form is known once the decoder has read the byte-order mark.
        if (!scanner) scanner.emplace(decoder.byteForm());
        scanner->feed(piece, size);
    }
    return scanner ? scanner->finish() : LineShapes();
}

}  // namespace velmora
