// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace velmora {

// What the student does with results that could not be written.
enum class ResultsChoice { Retry, SaveAs, Discard };

// Asks the student what becomes of results that could not be written. The program asks in a
// message box and a file dialog (DialogResultsPrompt); tests give scripted answers.
class ResultsPrompt {
public:
    virtual ~ResultsPrompt() = default;
    // Shows the message with the choices "Retry", "Save As..." and "Discard".
    virtual ResultsChoice choose(const QString& message) = 0;
    // Asks for the file to save the results in, offering `suggested` (a real path); empty
    // when the student cancels.
    virtual QString saveAsFileName(const QString& suggested) = 0;
};

}  // namespace velmora
