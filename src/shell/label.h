// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/control.h"

class QLabel;

namespace velmora {

// A label: its Caption is always shown as plain text. A transparent label shows the window
// behind it, whatever its BackColor. A screen reader hears what it shows: the caption, or
// the label's fixed meaning followed by it ("Percent correct: 83.33 %").
class Label : public Control {
public:
    Label();
    QString caption() const;
    void setCaption(const QString& text) override;
    void applyLook(unsigned look) override;
    void setAccessibleMeaning(const QString& meaning) override;

private:
    void nameFromCaption();
    QString spokenName(const QString& shown) const;
    void paintColours() override;
    QLabel* label() const;
    bool transparent_ = false;
    QString meaning_;
};

}  // namespace velmora
