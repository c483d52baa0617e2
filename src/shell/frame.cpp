// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frame.h"

#include "shell/colours.h"

#include <QGroupBox>

namespace velmora {

// Wraps a group box as a control; its caption is the box title, ignored without a widget.
Frame::Frame() : Control(new QGroupBox, Colours::buttonFace()) {}

void Frame::setCaption(const QString& text) {
    if (w_) static_cast<QGroupBox*>(w_.data())->setTitle(text);
}

}  // namespace velmora
