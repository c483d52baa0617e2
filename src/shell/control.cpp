// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/control.h"

#include "shell/colours.h"
#include "shell/pressqueue.h"

namespace velmora {

// Passes a control's settings on to a Qt widget held through a QPointer. When a parent window
// deletes the widget first, w_ becomes null; the setters then have no widget to change, and the
// getters that ask it return false, 0 or an empty string. The colours are also kept in back_ and
// fore_, and a change of either calls paintColours, which a subclass overrides to show them.
Control::Control(QWidget* w, QColor back) : w_(w), back_(back), fore_(Colours::windowText()) {}

Control::~Control() {
    dropShow(this);
    // A control whose widget never went into a window still owns it.
    if (w_ && !w_->parent()) delete w_.data();
}

bool Control::visible() const {
    // isVisible would also be false while the window itself is not shown; isHidden tells the
    // widget's own setting.
    return w_ && !w_->isHidden();
}
void Control::setVisible(bool on) {
    if (w_) w_->setVisible(on);
}

bool Control::enabled() const {
    // Qt sets this attribute when the widget itself is disabled, whereas isEnabled would also be
    // false inside a disabled parent.
    return w_ && !w_->testAttribute(Qt::WA_ForceDisabled);
}
void Control::setEnabled(bool on) {
    if (w_) w_->setEnabled(on);
}

void Control::setBackColor(const QColor& c) {
    back_ = c;
    paintColours();
}

void Control::setForeColor(const QColor& c) {
    fore_ = c;
    paintColours();
}

void Control::paintColours() {}

double Control::fontSize() const {
    return w_ ? w_->font().pointSizeF() : 0;
}

void Control::setFontSize(double points) {
    // Qt reports -1 as the point size of a font sized in pixels, so a value read from fontSize may
    // arrive here and is ignored.
    if (!w_ || points <= 0) return;
    QFont f = w_->font();
    f.setPointSizeF(points);
    w_->setFont(f);
}

void Control::setFontBold(bool on) {
    if (!w_) return;
    QFont f = w_->font();
    f.setBold(on);
    w_->setFont(f);
}

void Control::setFontUnderline(bool on) {
    if (!w_) return;
    QFont f = w_->font();
    f.setUnderline(on);
    w_->setFont(f);
}

void Control::setFontName(const QString& name) {
    if (!w_) return;
    QFont f = w_->font();
    f.setFamily(name);
    w_->setFont(f);
}

void Control::setFocus() {
    if (w_) w_->setFocus(Qt::OtherFocusReason);
}

bool Control::hasFocus() const {
    return w_ && w_->window()->focusWidget() == w_;
}

bool Control::tabStop() const {
    return w_ && (w_->focusPolicy() & Qt::TabFocus);
}

void Control::setTabStop(bool on) {
    // Without the tab stop a click still gives the control the focus.
    if (w_) w_->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void Control::setAccessibleMeaning(const QString& meaning) {
    setSpokenName(meaning);
}

void Control::setSpokenName(const QString& name) {
    if (w_ && w_->accessibleName() != name) w_->setAccessibleName(name);
}

void Control::setAccessibleDescription(const QString& text) {
    if (w_ && w_->accessibleDescription() != text) w_->setAccessibleDescription(text);
}

QString Control::accessibleName() const {
    return w_ ? w_->accessibleName() : QString();
}

QString Control::accessibleDescription() const {
    return w_ ? w_->accessibleDescription() : QString();
}

void Control::applyLook(unsigned look) {
    if (!w_ || !(look & ButtonFaceBack)) return;
    back_ = Colours::buttonFace();
    QPalette p = w_->palette();
    // Only the palette's Base role is changed here, and back_ with it, so that backColor agrees
    // with the widget.
    p.setColor(QPalette::Base, back_);
    w_->setPalette(p);
}

}  // namespace velmora
