// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "authoring/testcreator.h"
#include "combining/combinetests.h"
#include "files/drivemap.h"
#include "platform/clock.h"
#include "platform/programend.h"
#include "platform/randomsource.h"
#include "shell/about.h"
#include "shell/prompt.h"
#include "shell/windowslot.h"
#include "taking/velmora.h"

#include <memory>

namespace velmora {

// The program's windows wired together: the main window, which lives for the whole run, and
// the windows it opens, each loaded on first use.
class Program {
public:
    // Every window asks the user through `prompt`.
    Program(DriveMap& drives, const Clock& clock, RandomSource& random, ProgramEnd& end,
            Prompt& prompt);
    ~Program();

    // Loads the main window (running its reset), gives the program its window icon and shows
    // the main window.
    void start();
    Velmora& main() { return *main_; }
    WindowSlot<About>& about() { return about_; }
    WindowSlot<TestCreator>& creator() { return creator_; }

    // File > Make Test: shows the creator; showing it while shown changes nothing.
    void openTestCreator();
    // File > Combine Tests, in the main window and in the creator: Visible, then Enabled.
    void openCombineTests();

private:
    friend class ProgramProbe;

    WindowSlot<About> about_;
    WindowSlot<CombineTests> combiner_;
    WindowSlot<TestCreator> creator_;
    std::unique_ptr<Velmora> main_;
};

}  // namespace velmora
