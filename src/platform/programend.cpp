#include "platform/programend.h"

#include <cstdlib>

void ImmediateProgramEnd::endNow() {
    // Files are opened and closed within one handler, so nothing is left to flush.
    std::_Exit(0);
}
