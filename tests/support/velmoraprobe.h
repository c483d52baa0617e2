// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "taking/velmora.h"

namespace velmora {

// How tests, benchmarks and the fuzz target reach inside the main window, which names this
// class its friend: the test in progress, which they read and whose flags they set, the slot
// of its test file chooser and its notices to screen readers.
class VelmoraProbe {
public:
    static TestState& state(Velmora& w) { return w.state_; }
    static const TestState& state(const Velmora& w) { return w.state_; }
    static WindowSlot<LoadTestFile>& loadTestFile(Velmora& w) { return w.loadTestFile_; }
    // What the window says to a screen reader without moving the focus.
    static const Announcer& announcer(const Velmora& w) { return w.announcer_; }
};

}  // namespace velmora
