// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "convert/importquestions.h"

#include <QByteArray>
#include <QIODevice>

namespace velmora {

// Moodle's XML: a <quiz> of <question type="..."> elements. Multiple-choice questions whose
// one answer of fraction 100 is the only one with credit, and short answers with one accepted
// answer, are read; categories are passed over; HTML becomes plain text. XML that is not
// well-formed is refused whole, with its line.
ImportResult readMoodleXml(const QByteArray& bytes);
// The same read from a device a piece at a time, so that the document is never held whole.
// With `stream`, each question is settled and handed on as it is read.
ImportResult readMoodleXml(QIODevice& input, QuestionStream* stream = nullptr);

}  // namespace velmora
