// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/prompt.h"

#include <QStringList>

#include <deque>
#include <functional>

namespace velmora {

// Answers the results prompt from a script and records what it was asked. With the script
// used up it answers Discard and cancels the file dialog, so no test waits on it.
class ScriptedPrompt : public ResultsPrompt {
public:
    explicit ScriptedPrompt(QStringList& messages) : messages_(messages) {}

    std::deque<ResultsChoice> choices;
    std::deque<QString> files;
    // Runs each time a choice is asked for, before it is given (to fix the cause, say).
    std::function<void()> whenAsked;
    QStringList suggestions;

    ResultsChoice choose(const QString& message) override {
        messages_ << message;
        if (whenAsked) whenAsked();
        if (choices.empty()) return ResultsChoice::Discard;
        const ResultsChoice c = choices.front();
        choices.pop_front();
        return c;
    }
    QString saveAsFileName(const QString& suggested) override {
        suggestions << suggested;
        if (files.empty()) return {};
        const QString f = files.front();
        files.pop_front();
        return f;
    }

private:
    QStringList& messages_;
};

}  // namespace velmora
