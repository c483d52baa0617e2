// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace velmora {

// What the student does with results that could not be written.
enum class ResultsChoice { Retry, SaveAs, Discard };

// How every window asks the user something: the program asks in message boxes and file
// dialogs (DialogPrompt); tests give scripted answers. Each question is asked over the window
// that asks it.
class Prompt {
public:
    virtual ~Prompt() = default;
    // A warning with the window's caption as its title; returns once the user has closed it.
    virtual void warn(QWidget& window, const QString& text) = 0;
    // Tells what a step did (a file saved and under which name), with the window's caption as
    // its title; returns once the user has closed it.
    virtual void inform(QWidget& window, const QString& text) = 0;
    // What becomes of results that could not be written: shows the message with the choices
    // "Retry", "Save As..." and "Discard".
    virtual ResultsChoice choose(QWidget& window, const QString& message) = 0;
    // Asks for the file to save the results in, offering `suggested` (a real path); empty
    // when the student cancels.
    virtual QString saveAsFileName(QWidget& window, const QString& suggested) = 0;
};

}  // namespace velmora
