// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/checkresult.h"
#include "check/lineshapes.h"

namespace velmora {

// Names the one cause behind findings on many records, and leaves out the findings that only
// follow from it: a file separated by semicolons or tabs (then nothing else is listed), lines
// of three fields throughout (the number column missing), empty lines (the records after
// the first one are out of step), and a file of questions and answers in columns, which
// velmora-convert makes a test of. The verdict, worked out before from every finding, stays.
void nameCauses(const LineShapes& shapes, CheckResult& result);

}  // namespace velmora
