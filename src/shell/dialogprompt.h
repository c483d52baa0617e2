// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/prompt.h"

class QWidget;

namespace velmora {

// Asks in a warning box with the buttons "Retry", "Save As..." and "Discard" (the box cannot
// be closed any other way, so the results are only dropped when the student says so) and in
// the system's file dialog, both over the given window.
class DialogResultsPrompt : public ResultsPrompt {
public:
    explicit DialogResultsPrompt(QWidget* parent) : parent_(parent) {}
    ResultsChoice choose(const QString& message) override;
    QString saveAsFileName(const QString& suggested) override;

private:
    QWidget* parent_;
};

}  // namespace velmora
