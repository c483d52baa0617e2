// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/freememory.h"

#include <cstdlib>  // defines __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace velmora {

void returnFreedMemory() {
#if defined(__GLIBC__)
    // glibc returns only the top of its heap by itself; freed pages below stay with the
    // process until asked for.
    malloc_trim(0);
#endif
}

}  // namespace velmora
