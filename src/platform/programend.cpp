// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programend.h"

#include <cstdlib>

namespace velmora {

void ImmediateProgramEnd::endNow() {
    // Files are opened and closed within one handler, so nothing is left to flush.
    std::_Exit(0);
}

}  // namespace velmora
