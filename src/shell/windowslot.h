// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/event.h"
#include "shell/formwindow.h"

#include <QTimer>

#include <functional>
#include <memory>

namespace velmora {

// Holds a window that is loaded on first use: get() makes it and runs its Form_Load once.
// Hiding keeps it with its state; its close button discards it, and the next get() loads it
// afresh. T has form() (its FormWindow) and Form_Load().
template <class T>
class WindowSlot {
public:
    using Factory = std::function<std::unique_ptr<T>()>;

    explicit WindowSlot(Factory make) : make_(std::move(make)) {}
    ~WindowSlot() = default;

    T& get() {
        if (!window_) {
            window_ = make_();
            window_->form().CloseRequest = [this] {
                discard();
                return true;
            };
            window_->Form_Load();
        }
        return *window_;
    }
    T* loaded() const { return window_.get(); }
    bool isLoaded() const { return window_ != nullptr; }
    // Hides the window if it is loaded; an unloaded window stays unloaded.
    void hideIfLoaded() {
        if (window_) window_->form().setShown(false);
    }

    // Drops the window. It is deleted once the current event has been handled, since its own
    // close handling may still be on the stack.
    void discard() {
        if (!window_) return;
        T* old = window_.release();
        old->form().hide();
        QTimer::singleShot(0, [old] { delete old; });
    }

private:
    Factory make_;
    std::unique_ptr<T> window_;
};

}  // namespace velmora
