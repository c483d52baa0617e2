// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

namespace velmora {

// Edits a cell in a line box; Enter commits the edit at once and says so, so the table can
// move down as a spreadsheet does.
class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

signals:
    void committedByEnter();

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;
};

}  // namespace velmora
