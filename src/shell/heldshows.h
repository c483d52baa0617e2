// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmora {

// While one lives, what the controls show waits as in a chain of presses (see
// showWhenPressesPause), and it is shown when the last one ends, still before the window
// paints. The handlers read the controls' own values, so only the widgets wait, and with them
// what they tell a screen reader: a step that gives the focus first tells it first.
class HeldShows {
public:
    HeldShows();
    ~HeldShows();
    HeldShows(const HeldShows&) = delete;
    HeldShows& operator=(const HeldShows&) = delete;
};

}  // namespace velmora
