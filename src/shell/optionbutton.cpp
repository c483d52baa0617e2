// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/optionbutton.h"

#include "shell/colours.h"
#include "shell/event.h"
#include "shell/keys.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QRadioButton>

namespace velmora {

namespace {

// Shows one choice of a group as a radio button and keeps the group exclusive in its own code. A
// click or Space passes through nextCheckState() to OptionButton::setValue(true), so user and
// program select in the same place, where the others are cleared and Click runs. Keys go to
// userKey() before QRadioButton handles them. A factory installed by the first button gives screen
// readers a RadioAccessible for each.
class RadioWidget : public QRadioButton {
public:
    // With auto-exclusion on, Qt would refuse to uncheck the selected button of a group, and the
    // group could not be cleared.
    explicit RadioWidget(OptionButton* owner) : owner_(owner) { setAutoExclusive(false); }

protected:
    // A click or Space selects; it never clears a selected button.
    void nextCheckState() override {
        if (!isChecked()) runEvent([this] { owner_->setValue(true); });
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (const int k = keyAsciiOf(e)) runEvent([&] { owner_->userKey(k); });
        QRadioButton::keyPressEvent(e);
    }

private:
    OptionButton* owner_;
};

// Qt calls a radio button that is not auto-exclusive a check box; these buttons exclude each
// other by their own rule, so they are told as what they are.
class RadioAccessible : public QAccessibleWidget {
public:
    explicit RadioAccessible(QRadioButton* w) : QAccessibleWidget(w, QAccessible::RadioButton) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = radio()->isChecked();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            // click() ends in nextCheckState(), so a screen reader's press does what a mouse click
            // does.
            if (radio()->isEnabled()) radio()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    QRadioButton* radio() const { return static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* radioAccessible(const QString&, QObject* object) {
    // RadioWidget has no Q_OBJECT of its own, so qobject_cast could not tell it from other radio
    // buttons; those get null here.
    if (auto* radio = dynamic_cast<RadioWidget*>(object)) return new RadioAccessible(radio);
    return nullptr;
}

}  // namespace

OptionButton::OptionButton() : Control(new RadioWidget(this), Colours::buttonFace()) {
    static const bool installed = [] {
        QAccessible::installFactory(radioAccessible);
        return true;
    }();
    (void)installed;
}

QRadioButton* OptionButton::radio() const {
    return static_cast<QRadioButton*>(w_.data());
}

bool OptionButton::value() const {
    return w_ && radio()->isChecked();
}

void OptionButton::setValue(bool on) {
    if (!w_) return;
    if (!on) {
        radio()->setChecked(false);
        return;
    }
    if (radio()->isChecked()) return;
    // The others are cleared without running their Click, and this button's Click comes last, so
    // its handler already sees the final selection.
    for (OptionButton* other : group_) {
        if (other != this && other->w_) other->radio()->setChecked(false);
    }
    radio()->setChecked(true);
    if (Click) Click();
}

void OptionButton::setCaption(const QString& text) {
    if (w_) radio()->setText(text);
}

void OptionButton::userKey(int keyAscii) {
    if (KeyPress) KeyPress(keyAscii);
}

}  // namespace velmora
