// SPDX-License-Identifier: GPL-3.0-or-later
#include "testfile/textencoding.h"

#include "testfile/textdecoder.h"

#include <QBuffer>

namespace velmora {

// Decodes a whole file held in memory by running the piecewise TextDecoder over a buffer, and
// encodes text as UTF-8 without a mark.
DecodedText decodeFileText(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TextDecoder decoder(buffer);
    DecodedText decoded;
    QString piece;
    // The bytes 61 E9 first give "a" and stop as invalid UTF-8; without the clearing, the second
    // reading, as Windows-1252, would add "aé" to that "a".
    readAsUtf8OrWindows1252(
        decoder,
        [&] {
            while (decoder.read(piece)) decoded.text += piece;
        },
        [&] { decoded.text.clear(); });
    // Asked only after the reading, which looks for the mark and may switch to Windows-1252.
    decoded.encoding = decoder.encoding();
    return decoded;
}

QByteArray encodeFileText(const QString& text) {
    return text.toUtf8();
}

QString encodingName(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8:
            return QStringLiteral("UTF-8");
        case TextEncoding::Utf8WithBom:
            return QStringLiteral("UTF-8 with byte-order mark");
        case TextEncoding::Windows1252:
            return QStringLiteral("Windows-1252");
        case TextEncoding::Utf16LittleEndian:
            return QStringLiteral("UTF-16 little endian (with byte-order mark)");
        case TextEncoding::Utf16BigEndian:
            return QStringLiteral("UTF-16 big endian (with byte-order mark)");
    }
    return {};
}

}  // namespace velmora
