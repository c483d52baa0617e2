#pragma once

#include "shell/about.h"
#include "shell/clock.h"
#include "shell/programend.h"
#include "shell/randomsource.h"
#include "shell/windowslot.h"
#include "storage/drivemap.h"

#include <functional>

// What the main window is handed when it is made: the drives, the platform services, the
// About window and the commands that open the other windows.
struct VelmoraServices {
    DriveMap& drives;
    const Clock& clock;
    RandomSource& random;
    ProgramEnd& end;
    WindowSlot<About>& about;
    std::function<void()> openTestCreator;
    std::function<void()> openCombineTests;
    // Tells the student something went wrong; by default a message box on the main window.
    std::function<void(const QString& message)> showMessage;
};
