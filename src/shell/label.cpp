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
    // A label without a name of its own tells the screen reader of its new text itself; so
    // the name goes first where it is not empty, and the text first where it is, and the
    // change is told once.
    const QString name = spokenName(text);
    if (!name.isEmpty()) setSpokenName(name);
    label()->setText(text);
    setSpokenName(name);
}

void Label::setAccessibleMeaning(const QString& meaning) {
    meaning_ = meaning;
    nameFromCaption();
}

void Label::nameFromCaption() {
    if (w_) setSpokenName(spokenName(label()->text()));
}

QString Label::spokenName(const QString& shown) const {
    // An empty label is named nothing, so a screen reader's review of the window passes it
    // over instead of naming a number or a score that is not there.
    if (shown.isEmpty()) return QString();
    if (meaning_.isEmpty()) return shown;
    return meaning_ + QLatin1String(": ") + shown;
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
