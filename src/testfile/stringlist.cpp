// SPDX-License-Identifier: GPL-3.0-or-later
#include "testfile/stringlist.h"

namespace velmora {

QString StringList::item(qsizetype i) const {
    if (i < 0 || i >= items_.size()) return {};
    return items_[i];
}

void StringList::setItem(qsizetype i, const QString& text) {
    if (i < 0) return;
    while (items_.size() < i) items_.append(QString());
    // After the padding the count is at least i, so equality here means append: text 5 set in a
    // list of 2 comes after three empty items.
    if (i == items_.size()) {
        items_.append(text);
    } else {
        items_[i] = text;
    }
}

void StringList::removeItem(qsizetype i) {
    if (i >= 0 && i < items_.size()) items_.removeAt(i);
}

}  // namespace velmora
