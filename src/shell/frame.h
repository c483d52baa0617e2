#pragma once

#include "shell/control.h"

// A frame holds controls; disabling it blocks input to all of them.
class Frame : public Control {
public:
    Frame();
    void setCaption(const QString& text) override;
};
