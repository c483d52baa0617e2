// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace velmora {

// Test and results files are UTF-8 without a byte-order mark. Files made on a Western Windows
// system are Windows-1252; a file is read as that whenever its bytes are not valid UTF-8. A
// file that starts with a UTF-16 byte-order mark (a spreadsheet's "Unicode text") is UTF-16.
enum class TextEncoding { Utf8, Utf8WithBom, Windows1252, Utf16LittleEndian, Utf16BigEndian };

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

// The whole of a file's bytes decoded as the reader decodes them (see TextDecoder).
DecodedText decodeFileText(const QByteArray& bytes);
QByteArray encodeFileText(const QString& text);
QString encodingName(TextEncoding encoding);

}  // namespace velmora
