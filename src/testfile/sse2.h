// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The byte scans of the reader and the checker take 16 bytes at a time with SSE2 where the
// processor has it (every x86-64) and plain loops elsewhere. A build with VELMORA_SCALAR
// defined takes the plain loops everywhere, so that they are kept right on a machine with
// SSE2 too: the test command builds and runs the reader's and the checker's tests that way.
#if defined(__SSE2__) && !defined(VELMORA_SCALAR)
#define VELMORA_SSE2 1
#include <emmintrin.h>
#endif
