// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace velmora {

// The longest file name, in bytes, that the file systems the program writes to accept.
inline constexpr qsizetype FileNameMaxBytes = 255;
// What a save adds to a file name for its temporary file: ".velmora~" and six letters or
// digits.
inline constexpr qsizetype TemporarySuffixBytes = 15;

// The bytes a file name takes on disk.
qsizetype fileNameBytes(const QString& name);
// The longest start of the text that takes at most `maxBytes` bytes as a file name. Only
// whole characters are kept: no multi-byte sequence and no surrogate pair is ever cut.
QString cutToFileNameBytes(const QString& text, qsizetype maxBytes);

}  // namespace velmora
