// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/control.h"

namespace velmora {

// A frame holds controls; disabling it blocks input to all of them.
class Frame : public Control {
public:
    Frame();
    void setCaption(const QString& text) override;
};

}  // namespace velmora
