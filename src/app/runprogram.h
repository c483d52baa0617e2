// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace velmora {

class Program;

// Runs Velmora as main() does: the application with its appearance, the drives of this
// system, the main window loaded and shown, then the event loop; returns its exit status.
// `started`, when given, runs once the main window is shown and before the loop starts; the
// start-up benchmark uses it to watch for the first paint.
int runProgram(int argc, char* argv[], const std::function<void(Program&)>& started = {});

}  // namespace velmora
