// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/prompt.h"

#include <QWidget>

#include <functional>
#include <utility>

namespace velmora {

// A prompt no benchmark step expects: whatever the window warns of or asks is handed to `told`
// (which fails the run), results are dropped and no file is chosen, so nothing waits on a
// dialog.
class BenchPrompt : public Prompt {
public:
    explicit BenchPrompt(std::function<void(const QString&)> told) : told_(std::move(told)) {}
    void warn(QWidget&, const QString& text) override { told_(text); }
    // What a step did is no fault of the run.
    void inform(QWidget&, const QString&) override {}
    ResultsChoice choose(QWidget&, const QString& message) override {
        told_(message);
        return ResultsChoice::Discard;
    }
    QString saveAsFileName(QWidget&, const QString&) override { return {}; }

private:
    std::function<void(const QString&)> told_;
};

}  // namespace velmora
