// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/classsummary.h"

#include <QStringList>

namespace velmora {

// The reasons velmora-results gives to look at a question again (lookAgain), in the user's
// language.
QStringList lookAgainTexts(const QuestionFigures& question);

}  // namespace velmora
