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
//
// A box shows at most the first ShownLength characters of a text, then "…": more than a
// screen of any box holds, and little enough to lay out at once (laying out a text without
// spaces takes time that grows with the square of its length). Text stays the whole text,
// and while a box shows only part of it, it cannot be typed into, so no typing loses the rest.
class TextBox : public Control {
public:
    static constexpr qsizetype ShownLength = 4096;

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
    void applyReadOnly();
    QLineEdit* line_ = nullptr;
    QTextEdit* area_ = nullptr;
    QString last_;
    bool locked_ = false;
    bool cut_ = false;
};

}  // namespace velmora
