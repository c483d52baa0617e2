#pragma once

#include "shell/control.h"

class QLabel;

// A label: its Caption is always shown as plain text. A transparent label shows the window
// behind it, whatever its BackColor.
class Label : public Control {
public:
    Label();
    QString caption() const;
    void setCaption(const QString& text) override;
    void applyLook(unsigned look) override;

private:
    void paintColours() override;
    QLabel* label() const;
    bool transparent_ = false;
};
