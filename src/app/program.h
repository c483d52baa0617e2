#pragma once

#include "shell/about.h"
#include "shell/clock.h"
#include "shell/programend.h"
#include "shell/randomsource.h"
#include "shell/windowslot.h"
#include "storage/drivemap.h"
#include "taking/velmora.h"

#include <memory>

// The program's windows wired together: the main window, which lives for the whole run, and
// the windows it opens, each loaded on first use.
class Program {
public:
    Program(DriveMap& drives, const Clock& clock, RandomSource& random, ProgramEnd& end);
    ~Program();

    // Loads the main window (running its reset) and shows it.
    void start();
    Velmora& main() { return *main_; }
    WindowSlot<About>& about() { return about_; }

private:
    WindowSlot<About> about_;
    std::unique_ptr<Velmora> main_;
};
