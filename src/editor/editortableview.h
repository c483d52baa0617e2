// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableView>

namespace velmora {

// The question table with a spreadsheet's keys: typing replaces a cell, F2 edits it, Enter
// commits and moves down (and moves down when no cell is edited), Tab commits and moves right,
// Escape drops the edit, Ctrl+Home goes to the first cell, Delete empties the selected cells,
// Ctrl+Tab and Ctrl+Shift+Tab go on to the next or previous control.
class EditorTableView : public QTableView {
    Q_OBJECT
public:
    explicit EditorTableView(QWidget* parent = nullptr);

    // Commits the cell being edited, if any, as leaving it would; for a save or a move that
    // must see what was typed.
    void commitOpenEditor();

signals:
    void clearRequested();
    // F2 or a double click opened the cell at index for mending its text.
    void mendingStarted(const QModelIndex& index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    void moveBy(int rows, int columns);
};

}  // namespace velmora
