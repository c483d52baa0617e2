// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/control.h"

#include <functional>

class QPushButton;

namespace velmora {

// A command button. A click, Space or Enter on it, or Value set to true, runs Click; a key
// held down presses it once. A screen reader calls it by its fixed meaning where it has one
// ("Larger answer text" for "+"), otherwise by its caption read as words ("Select" for
// "S E L E C T"), and while the caption is empty by what it does, where that is given.
class CommandButton : public Control {
public:
    std::function<void()> Click;

    CommandButton();
    QString caption() const;
    void setCaption(const QString& text) override;
    void setAccessibleMeaning(const QString& meaning) override;
    // What a screen reader calls the button while its caption is empty.
    void setNameWhenEmpty(const QString& name);
    // For tests only: the caption as drawn, in its lines.
    QString shownCaption() const;
    // Value := true: runs Click at once, nested in the caller.
    void setValue(bool pressed);
    // An automatic press: Click runs after the current handler has ended, and only if the
    // button is then still enabled and visible.
    void pressLater();
    // Drops an automatic press that has not run yet.
    void cancelPress() { ++pressTicket_; }

private:
    void paintColours() override;
    void showCaption();
    QPushButton* button() const;
    void nameFromCaption();
    QString meaning_;
    QString emptyName_;
    // A queued press runs only while the ticket it was queued with is still the current one.
    unsigned pressTicket_ = 0;
};

}  // namespace velmora
