// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "convert/importquestions.h"

#include <QIODevice>

#include <memory>

namespace velmora {

// The questions of a test file as the program reads them: the header's name as the title, the
// records up to the end record, the fluid part as the question. With `stream`, each question
// is settled and handed on as it is read, and the own wrong answers after the end record are
// given to the questions handed on.
ImportResult readVelmoraTest(std::unique_ptr<QIODevice> device, QuestionStream* stream = nullptr);

}  // namespace velmora
