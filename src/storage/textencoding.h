#pragma once

#include <QByteArray>
#include <QString>

// Test and results files are UTF-8 without a byte-order mark. Files made on a Western Windows
// system are Windows-1252; a file is read as that whenever its bytes are not valid UTF-8.
enum class TextEncoding { Utf8, Utf8WithBom, Windows1252 };

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

DecodedText decodeFileText(const QByteArray& bytes);
QByteArray encodeFileText(const QString& text);
QString encodingName(TextEncoding encoding);
