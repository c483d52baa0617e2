// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/event.h"

#include "platform/programend.h"

namespace velmora {

void runEvent(const std::function<void()>& handler) {
    if (!handler) return;
    try {
        handler();
    } catch (const ProgramEnded&) {
        // The program was ended inside the handler; the steps after it have not run.
    }
}

}  // namespace velmora
