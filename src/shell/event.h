// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace velmora {

// Runs the handler of an event that came from the user or a timer. Handlers that a property
// set raises run nested inside the setting handler instead, and never pass through here.
void runEvent(const std::function<void()>& handler);

}  // namespace velmora
