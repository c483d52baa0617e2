// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/prompt.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <functional>

namespace velmora {

// Answers the prompt from a script and records what it was told and asked, and over which
// window. With the script used up it answers Discard and cancels the file dialog, so no test
// waits on it.
class ScriptedPrompt : public Prompt {
public:
    // Every warning and every results message goes into `said`, in order.
    explicit ScriptedPrompt(QStringList& said) : said_(said) {}

    std::deque<ResultsChoice> choices;
    std::deque<QString> files;
    // Runs each time a warning is shown or a choice asked for, before it returns (to see the
    // window as the user sees it, or to fix the cause).
    std::function<void()> whenAsked;
    QStringList suggestions;
    // The window each warning and message was shown over.
    QList<const QWidget*> over;
    // What the windows told of what they did, in order.
    QStringList told;

    void warn(QWidget& window, const QString& text) override {
        said_ << text;
        over << &window;
        if (whenAsked) whenAsked();
    }
    void inform(QWidget&, const QString& text) override { told << text; }
    ResultsChoice choose(QWidget& window, const QString& message) override {
        said_ << message;
        over << &window;
        if (whenAsked) whenAsked();
        if (choices.empty()) return ResultsChoice::Discard;
        const ResultsChoice c = choices.front();
        choices.pop_front();
        return c;
    }
    QString saveAsFileName(QWidget&, const QString& suggested) override {
        suggestions << suggested;
        if (files.empty()) return {};
        const QString f = files.front();
        files.pop_front();
        return f;
    }

private:
    QStringList& said_;
};

}  // namespace velmora
