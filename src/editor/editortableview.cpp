// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/editortableview.h"

#include "editor/celldelegate.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace velmora {

EditorTableView::EditorTableView(QWidget* parent) : QTableView(parent) {
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setTabKeyNavigation(true);
    setWordWrap(false);
    // Every row the same height, so a test of any length scrolls without measuring rows.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setStretchLastSection(true);
    auto* delegate = new CellDelegate(this);
    setItemDelegate(delegate);
    connect(delegate, &CellDelegate::committedByEnter, this, [this] { moveBy(1, 0); });
}

void EditorTableView::commitOpenEditor() {
    QWidget* editor = indexWidget(currentIndex());
    if (!editor || state() != QAbstractItemView::EditingState) return;
    commitData(editor);
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void EditorTableView::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        moveBy(1, 0);
        return;
    }
    // Tab goes from cell to cell, so Ctrl+Tab and Ctrl+Shift+Tab leave the table, as in other
    // controls that take Tab themselves.
    if ((event->modifiers() & Qt::ControlModifier) &&
        (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        QWidget::focusNextPrevChild(event->key() == Qt::Key_Tab &&
                                    !(event->modifiers() & Qt::ShiftModifier));
        return;
    }
    if (plain && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)) {
        emit clearRequested();
        return;
    }
    QTableView::keyPressEvent(event);
}

void EditorTableView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // The delegate ends an edit by Tab with EditNextItem and by Backtab with EditPreviousItem;
    // a spreadsheet then moves on without editing the next cell.
    switch (hint) {
        case QAbstractItemDelegate::EditNextItem:
            QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
            moveBy(0, 1);
            break;
        case QAbstractItemDelegate::EditPreviousItem:
            QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
            moveBy(0, -1);
            break;
        default:
            QTableView::closeEditor(editor, hint);
    }
}

bool EditorTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (!QTableView::edit(index, trigger, event)) return false;
    // The view selects the whole text of a new editor, so a typed key replaces it; F2 and a
    // double click mend the text instead, from its end.
    if (trigger == EditKeyPressed || trigger == DoubleClicked) {
        if (auto* line = qobject_cast<QLineEdit*>(indexWidget(index))) line->end(false);
        emit mendingStarted(index);
    }
    return true;
}

void EditorTableView::moveBy(int rows, int columns) {
    if (!model() || model()->rowCount() == 0) return;
    const QModelIndex at = currentIndex();
    const int row = std::clamp(at.row() + rows, 0, model()->rowCount() - 1);
    const int column = std::clamp(at.column() + columns, 0, model()->columnCount() - 1);
    selectionModel()->setCurrentIndex(model()->index(row, column),
                                      QItemSelectionModel::ClearAndSelect);
}

}  // namespace velmora
