// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>

#include <functional>

class QAction;
class QMenu;

namespace velmora {

// A menu item; choosing it runs Click.
class MenuItem {
public:
    std::function<void()> Click;

    MenuItem() = default;
    // Adds the item to a menu; an ampersand in the caption marks its access key.
    void addTo(QMenu* menu, const QString& caption);
    QAction* action() const { return action_; }  // For tests only.

private:
    QPointer<QAction> action_;
};

}  // namespace velmora
