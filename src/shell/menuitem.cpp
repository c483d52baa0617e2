#include "shell/menuitem.h"

#include "shell/event.h"

#include <QAction>
#include <QMenu>

void MenuItem::addTo(QMenu* menu, const QString& caption) {
    action_ = menu->addAction(caption);
    QObject::connect(action_, &QAction::triggered, action_, [this] { runEvent(Click); });
}
