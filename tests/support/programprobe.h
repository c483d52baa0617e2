// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/program.h"

namespace velmora {

// How tests reach the windows of the program that it opens only from its menus, which names
// this class its friend.
class ProgramProbe {
public:
    static WindowSlot<CombineTests>& combiner(Program& p) { return p.combiner_; }
};

}  // namespace velmora
