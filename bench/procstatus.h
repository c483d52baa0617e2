// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// This process's own memory figures, for the memory benchmarks.
#include <fstream>
#include <string>

namespace velmora {

// A figure of /proc/self/status, such as "VmRSS" or "VmHWM" (the peak resident size, this
// process's own: getrusage's peak would carry a parent's over from before an exec), in KiB;
// -1 when unknown.
inline long statusKib(const std::string& key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
    }
    return -1;
}

// Makes the peak resident size start again from the current one.
inline bool resetPeakMemory() {
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
    return bool(out.flush());
}

}  // namespace velmora
