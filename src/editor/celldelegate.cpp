// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/celldelegate.h"

#include <QKeyEvent>

namespace velmora {

bool CellDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The default commits later, from the event loop, and lets the key go on to the
            // table; here the edit ends before the next key and the key ends here.
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            emit committedByEnter();
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace velmora
