// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/label.h"

#include "shell/colours.h"

#include <QLabel>

namespace velmora {

Label::Label() : Control(new QLabel, Colours::buttonFace()) {
    label()->setTextFormat(Qt::PlainText);
    label()->setWordWrap(true);
    label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    paintColours();
}

QLabel* Label::label() const {
    return static_cast<QLabel*>(w_.data());
}

QString Label::caption() const {
    return w_ ? label()->text() : QString();
}

void Label::setCaption(const QString& text) {
    if (!w_) return;
    label()->setText(text);
    nameFromCaption();
}

void Label::setAccessibleMeaning(const QString& meaning) {
    meaning_ = meaning;
    nameFromCaption();
}

void Label::nameFromCaption() {
    if (!w_) return;
    const QString shown = label()->text();
    if (meaning_.isEmpty() || shown.isEmpty()) {
        w_->setAccessibleName(meaning_.isEmpty() ? shown : meaning_);
    } else {
        w_->setAccessibleName(meaning_ + QLatin1String(": ") + shown);
    }
}

void Label::applyLook(unsigned look) {
    if (!w_) return;
    Qt::Alignment h = Qt::AlignLeft;
    if (look & Centred) h = Qt::AlignHCenter;
    if (look & RightAligned) h = Qt::AlignRight;
    label()->setAlignment(h | Qt::AlignTop);
    if (look & Border) {
        label()->setFrameStyle(QFrame::Box | QFrame::Plain);
        label()->setAlignment(h | Qt::AlignVCenter);
    }
    transparent_ = look & Transparent;
    paintColours();
}

void Label::paintColours() {
    if (!w_) return;
    QPalette p = w_->palette();
    p.setColor(QPalette::Window, back_);
    p.setColor(QPalette::WindowText, fore_);
    w_->setPalette(p);
    w_->setAutoFillBackground(!transparent_);
}

}  // namespace velmora
