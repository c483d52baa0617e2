// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/checkbox.h"

#include "shell/colours.h"

#include <QCheckBox>

namespace velmora {

// Wraps a QCheckBox as a Control; once the widget is gone, it reads as 0 and ignores changes.
CheckBox::CheckBox() : Control(new QCheckBox, Colours::buttonFace()) {}

QCheckBox* CheckBox::box() const {
    return static_cast<QCheckBox*>(w_.data());
}

int CheckBox::value() const {
    return w_ && box()->isChecked() ? 1 : 0;
}

void CheckBox::setValue(int v) {
    // Any number but 0 checks the box, so setting 5 reads back as 1.
    if (w_) box()->setChecked(v != 0);
}

void CheckBox::setCaption(const QString& text) {
    if (!w_) return;
    box()->setText(text);
    w_->setAccessibleName(text);
}

}  // namespace velmora
