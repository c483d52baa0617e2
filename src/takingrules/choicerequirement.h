// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "testfile/ownwronganswers.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace velmora {

// Choice generation offers each question three wrong choices: its own wrong answers, and for
// those it lacks different non-empty answers of the test, all unlike its own answer and its own
// wrong answers. Gives the indices of the questions for which the answers hold too few such
// texts, in ascending order; empty when every question can be offered its choices. `own` is
// by question index; questions past its end have no own wrong answers. A question with three
// own wrong answers draws nothing, so it never lacks.
std::vector<qsizetype> questionsWithoutEnoughChoices(const QStringList& answers,
                                                     const std::vector<OwnWrongAnswers>& own = {});

// The same for one question, its answer `answer` and own wrong answers `own`, in a test of
// `distinct` different non-empty answers, `isAnswer` telling whether a text is one of them.
bool lacksChoices(const QString& answer, const OwnWrongAnswers& own, qsizetype distinct,
                  const std::function<bool(const QString&)>& isAnswer);

}  // namespace velmora
