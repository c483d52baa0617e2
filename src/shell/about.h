// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/formwindow.h"
#include "shell/label.h"
#include "shell/textbox.h"

#include <QCoreApplication>

#include <memory>

namespace velmora {

// The About window: fixed texts about the program's authors and how to reach them. The two
// locked boxes let the reader select and copy the address and the subject word.
class About {
    Q_DECLARE_TR_FUNCTIONS(About)

public:
    About();
    FormWindow& form() { return *form_; }
    void Form_Load() {}

    Label Author, Label1, Email, SubjectLine, Address, Thanks;
    TextBox Text1, Text2;

private:
    std::unique_ptr<FormWindow> form_;
};

}  // namespace velmora
