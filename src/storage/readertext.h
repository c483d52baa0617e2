// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace velmora {

// The bytes the record reader scans, whatever the file's encoding: a character below 80 hex
// is that one byte, and no other character holds a byte below 80 hex, so quotes, commas, blanks
// and line ends are found on the bytes alone and a field's text is decoded only when it is kept.
enum class ByteForm {
    // UTF-8; a byte that starts no valid sequence stands for one U+FFFD.
    Utf8,
    // Windows-1252, a byte a character.
    Windows1252,
    // UTF-16 code units written as UTF-8, an unpaired surrogate as the three bytes its code
    // point would take, so that every unit comes back as it was.
    Utf16,
};

// Appends to `text` the characters of `count` bytes in `form`, replacing what it held first
// when `replace` (its storage reused where it is its own), and keeps `text` within `limit`
// characters (UTF-16 units). False when some of the characters did not fit.
bool appendReaderText(QString& text, const char* bytes, qsizetype count, qsizetype limit,
                      ByteForm form, bool replace);

// Appends UTF-16 `units` to `out` as ByteForm::Utf16 bytes. A high surrogate at the end is
// left for the next call unless `final`; returns how many units were taken.
qsizetype appendUtf16AsBytes(const char16_t* units, qsizetype count, bool final, QByteArray& out);

}  // namespace velmora
