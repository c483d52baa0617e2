// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/listbox.h"

#include "files/nativenames.h"
#include "shell/colours.h"

#include <QListWidget>

namespace velmora {

ListBox::ListBox() : Control(new QListWidget, Colours::windowBackground()) {
    list()->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every entry is one line, so long lists need not be measured item by item.
    list()->setUniformItemSizes(true);
}

QListWidget* ListBox::list() const {
    return static_cast<QListWidget*>(w_.data());
}

void ListBox::setItem(qsizetype i, const QString& text) {
    items_.setItem(i, text);
    if (!w_) return;
    while (list()->count() < items_.count()) list()->addItem(QString());
    QListWidgetItem* entry = list()->item(static_cast<int>(i));
    // A file path whose name is not valid UTF-8 shows U+FFFD where a byte cannot be decoded.
    entry->setText(shownName(text));
    if (oneLine_)
        entry->setSizeHint(QSize(list()->viewport()->width(), list()->viewport()->height()));
}

void ListBox::applyLook(unsigned look) {
    oneLine_ = look & OneLine;
    if (!w_ || !oneLine_) return;
    list()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ListBox::clear() {
    items_.clear();
    if (w_) list()->clear();
}

void ListBox::removeItem(qsizetype i) {
    if (i < 0 || i >= items_.count()) return;
    items_.removeItem(i);
    if (!w_) return;
    delete list()->takeItem(static_cast<int>(i));
    // The list would select a neighbour by itself, which the user never picked.
    setListIndex(-1);
}

qsizetype ListBox::listIndex() const {
    if (!w_) return -1;
    const auto selected = list()->selectedItems();
    return selected.isEmpty() ? -1 : list()->row(selected.first());
}

void ListBox::setListIndex(qsizetype i) {
    if (!w_) return;
    if (i < 0 || i >= items_.count()) {
        list()->clearSelection();
        list()->setCurrentRow(-1);
        return;
    }
    list()->setCurrentRow(static_cast<int>(i));
    list()->scrollToItem(list()->item(static_cast<int>(i)), QAbstractItemView::PositionAtTop);
}

QString ListBox::text() const {
    const qsizetype i = listIndex();
    return i < 0 ? QString() : items_.item(i);
}

void ListBox::setText(const QString& text) {
    const qsizetype i = items_.items().indexOf(text);
    if (i >= 0) setListIndex(i);
}

}  // namespace velmora
