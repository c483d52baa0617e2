// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/drivemap.h"
#include "platform/clock.h"
#include "platform/programend.h"
#include "platform/randomsource.h"
#include "shell/about.h"
#include "shell/prompt.h"
#include "shell/windowslot.h"

#include <functional>

namespace velmora {

// What the main window is handed when it is made: the drives, the platform services, the
// About window, the commands that open the other windows and the way to ask the user.
struct VelmoraServices {
    DriveMap& drives;
    const Clock& clock;
    RandomSource& random;
    ProgramEnd& end;
    WindowSlot<About>& about;
    std::function<void()> openTestCreator;
    std::function<void()> openCombineTests;
    // Asks the student what to do with results that could not be written.
    Prompt& prompt;
};

}  // namespace velmora
