// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "convert/importquestions.h"

#include <QString>

namespace velmora {

// Aiken: a question on its own line(s), its choices one a line each starting with a capital
// letter and "." or ")" ("A. Paris", "B) Rome"), then "ANSWER: A". Blank lines between
// questions are optional.
ImportResult readAiken(const QString& text);

}  // namespace velmora
