// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/control.h"

#include <functional>

class QLineEdit;
class QTextEdit;

namespace velmora {

// A text box, one line or several. Setting Text to a different text runs Change at once, as
// typing does; the same text runs nothing. Every character key, Enter as 13, runs KeyPress
// first and then reaches the box as usual. Texts are always plain text.
class TextBox : public Control {
public:
    // Change and KeyPress of the box; KeyPress receives the key's character code.
    std::function<void()> Change;
    std::function<void(int keyAscii)> KeyPress;

    explicit TextBox(bool multiLine = false);

    QString text() const;
    void setText(const QString& text);
    bool locked() const;
    void setLocked(bool on);
    void applyLook(unsigned look) override;
    void setCaption(const QString& text) override { setText(text); }

    // What the user's typing reaches; used by the widgets.
    void userChanged();
    void userKey(int keyAscii);

private:
    void showText();
    void paintColours() override;
    QLineEdit* line_ = nullptr;
    QTextEdit* area_ = nullptr;
    QString last_;
};

}  // namespace velmora
