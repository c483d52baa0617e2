// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "convert/importquestions.h"

#include <QString>

#include <optional>

namespace velmora {

// The text as one line: every run of white space (line breaks and tabs included) one space,
// none at the ends.
QString oneLine(const QString& text);

// Whether the question can stand in a test file as it is (after its texts were made one line
// each): why not, or nothing.
std::optional<QString> whyNotStorable(const ImportedQuestion& question);

// Makes each text of the imported questions one line and moves those that cannot be stored
// to the left-out list, keeping that list in line order.
void settleQuestions(ImportResult& result);

}  // namespace velmora
