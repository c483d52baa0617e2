// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace velmora {

// How many times so far this process has waited for the X server's answer to a request (a
// reply or the check of a request): each is one round trip to the server. The benchmark
// program stands in for libxcb's waiting functions and counts their calls; 0 on a platform
// without X.
std::int64_t xRoundTrips();

// Whether the benchmarks run in a real X window.
bool onX();

}  // namespace velmora
