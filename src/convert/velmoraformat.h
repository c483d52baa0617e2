// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "convert/importquestions.h"

#include <QIODevice>

#include <memory>

namespace velmora {

// The questions of a test file as the program reads them: the header's name as the title, the
// records up to the end record, the fluid part as the question.
ImportResult readVelmoraTest(std::unique_ptr<QIODevice> device);

}  // namespace velmora
