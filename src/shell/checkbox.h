// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/control.h"

class QCheckBox;

namespace velmora {

// A check box: Value 1 when checked, 0 when not.
class CheckBox : public Control {
public:
    CheckBox();
    int value() const;
    void setValue(int v);
    void setCaption(const QString& text) override;

private:
    QCheckBox* box() const;
};

}  // namespace velmora
