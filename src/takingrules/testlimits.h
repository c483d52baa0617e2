// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace velmora {

// The loader stores no record beyond row 499, so a test uses at most its first 498 questions.
inline constexpr qsizetype LoaderRowLimit = 499;
inline constexpr qsizetype MaximumQuestions = LoaderRowLimit - 1;
// A test of fewer questions ends the program when it is loaded.
inline constexpr qsizetype MinimumQuestions = 6;

}  // namespace velmora
