// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "convert/importquestions.h"
#include "convert/linecutter.h"

#include <QString>

namespace velmora {

// GIFT: questions separated by blank lines, "//" comment lines, "$CATEGORY:" lines, an
// optional "::title::", the answers in braces ("=" right, "~" wrong, "#" feedback,
// "%50%" weights), format markers such as "[html]", and the escapes \~ \= \# \{ \} \: \\ \n.
ImportResult readGift(const QString& text);
// The same over a text read in pieces; with `stream`, each question is settled and handed on
// as it is read. Nothing is read when the text cannot be read to its end (`error` is set).
ImportResult readGift(const TextPass& text, QuestionStream* stream = nullptr);

// The text with GIFT's special characters escaped: ~ = # { } : and the backslash.
QString escapeGift(const QString& text);

}  // namespace velmora
