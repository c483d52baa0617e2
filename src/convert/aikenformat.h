// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "convert/importquestions.h"
#include "convert/linecutter.h"

#include <QString>

namespace velmora {

// Aiken: a question on its own line(s), its choices one a line each starting with a capital
// letter and "." or ")", with or without a space after it ("A. Paris", "B)Rome"), then
// "ANSWER: A". Blank lines between questions are optional; a question text after a blank line
// below choices without their ANSWER line starts the next question, the unfinished one told.
ImportResult readAiken(const QString& text);
// The same over a text read in pieces; with `stream`, each question is settled and handed on
// as it is read. Nothing is read when the text cannot be read to its end (`error` is set).
ImportResult readAiken(const TextPass& text, QuestionStream* stream = nullptr);

}  // namespace velmora
