// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmora {

// Hands memory that the program has freed back to the system where the C library keeps it
// for reuse, so that a window that dropped large lists does not go on holding their pages.
void returnFreedMemory();

}  // namespace velmora
