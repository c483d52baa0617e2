// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/control.h"

#include <functional>
#include <vector>

class QRadioButton;

namespace velmora {

// An option button. The buttons of one frame (or of one window) exclude each other, but all
// of them can be cleared. Value set to true on an unselected button, or a user's click on it,
// selects it, clears the others and runs Click; true on the selected button, or false, runs
// nothing. Every character key, Enter as 13, runs KeyPress. To a screen reader each is a radio
// button, checked when selected, whatever buttons it excludes.
class OptionButton : public Control {
public:
    std::function<void()> Click;
    std::function<void(int keyAscii)> KeyPress;

    OptionButton();
    bool value() const;
    void setValue(bool on);
    void setCaption(const QString& text) override;

    // The buttons that exclude each other, this one among them; set by the layout.
    void setGroup(std::vector<OptionButton*> group) { group_ = std::move(group); }

    void userKey(int keyAscii);

private:
    QRadioButton* radio() const;
    std::vector<OptionButton*> group_;
};

}  // namespace velmora
