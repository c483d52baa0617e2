// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/menuitem.h"

#include "shell/event.h"

#include <QAction>
#include <QMenu>

namespace velmora {

// Wires a menu entry to Click, read at each choice; the item must outlive the action, as the
// lambda holds `this`.
void MenuItem::addTo(QMenu* menu, const QString& caption) {
    action_ = menu->addAction(caption);
    QObject::connect(action_, &QAction::triggered, action_, [this] { runEvent(Click); });
}

}  // namespace velmora
