// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <vector>

namespace velmora {

// Choice generation offers each question three wrong choices: different non-empty answers of
// the test, all unlike its own. Gives the indices of the questions for which the answers hold
// fewer than three such texts, in ascending order; empty when every question can be offered
// its choices.
std::vector<qsizetype> questionsWithoutEnoughChoices(const QStringList& answers);

}  // namespace velmora
