// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/prompt.h"

#include <QCoreApplication>

namespace velmora {

// Asks in message boxes and the system's file dialog over the asking window. The results box
// has the buttons "Retry", "Save As..." and "Discard" and cannot be closed any other way, so
// results are only dropped when the student says so.
class DialogPrompt : public Prompt {
    Q_DECLARE_TR_FUNCTIONS(DialogPrompt)

public:
    void warn(QWidget& window, const QString& text) override;
    void inform(QWidget& window, const QString& text) override;
    ResultsChoice choose(QWidget& window, const QString& message) override;
    QString saveAsFileName(QWidget& window, const QString& suggested) override;
};

}  // namespace velmora
