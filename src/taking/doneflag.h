// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmora {

// A flag of the test in progress that is set or clear, where the window designs keep the text
// "DONE" for set and empty text for clear.
class DoneFlag {
public:
    void set() { set_ = true; }
    void clear() { set_ = false; }
    bool isSet() const { return set_; }

private:
    bool set_ = false;
};

}  // namespace velmora
