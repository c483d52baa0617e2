// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert/settledtext.h"

#include "testfile/textdecoder.h"

namespace velmora {

SettledText::SettledText(QIODevice& device) : device_(device) {
    // Bytes that are not UTF-8 anywhere make the whole text Windows-1252.
    TextDecoder decoder(device_);
    const char* data = nullptr;
    qsizetype size = 0;
    while (decoder.readBytes(data, size)) {
    }
    windows1252_ = decoder.invalidUtf8();
    failed_ = decoder.failed();
}

bool SettledText::read(const TextPiece& piece) {
    if (failed_ || !device_.seek(0)) return false;
    TextDecoder decoder(device_);
    if (windows1252_) decoder.startAsWindows1252();
    QString text;
    while (decoder.read(text)) {
        if (!piece(text)) return true;
    }
    return !decoder.failed();
}

}  // namespace velmora
