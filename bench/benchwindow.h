// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/about.h"
#include "shell/dialogprompt.h"
#include "taking/velmora.h"

#include <memory>
#include <stdexcept>

namespace velmora {

// An end of the program that no benchmark step expects: it fails the run aloud.
class NoEnd : public ProgramEnd {
public:
    [[noreturn]] void endNow() override { throw std::runtime_error("the program ended"); }
};

// The main window with the program's own clock and random source over a data tree whose
// drive c: is `home`, not yet loaded.
struct BenchWindow {
    explicit BenchWindow(const QString& home) : drives(DriveMap::withHome(home)) {}

    DriveMap drives;
    SystemClock clock;
    SystemRandom random;
    NoEnd end;
    WindowSlot<About> about{[] { return std::make_unique<About>(); }};
    DialogPrompt prompt;
    Velmora w{VelmoraServices{drives, clock, random, end, about, {}, {}, prompt}};
};

}  // namespace velmora
