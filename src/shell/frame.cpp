#include "shell/frame.h"

#include "shell/colours.h"

#include <QGroupBox>

Frame::Frame() : Control(new QGroupBox, Colours::buttonFace()) {}

void Frame::setCaption(const QString& text) {
    if (w_) static_cast<QGroupBox*>(w_.data())->setTitle(text);
}
