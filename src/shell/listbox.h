// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/control.h"
#include "testfile/stringlist.h"

class QListWidget;

namespace velmora {

// A visible list box over a StringList: item i, set item i (appending at the count), clear,
// remove, and the selection as ListIndex and Text ("" and -1 when nothing is selected). After
// a removal nothing is selected.
class ListBox : public Control {
public:
    ListBox();

    qsizetype count() const { return items_.count(); }
    QString item(qsizetype i) const { return items_.item(i); }
    void setItem(qsizetype i, const QString& text);
    void clear();
    void removeItem(qsizetype i);
    const StringList& items() const { return items_; }

    qsizetype listIndex() const;
    void setListIndex(qsizetype i);
    QString text() const;
    // Selects the first item with that text; nothing when there is none.
    void setText(const QString& text);
    void applyLook(unsigned look) override;

private:
    QListWidget* list() const;
    StringList items_;
    bool oneLine_ = false;
};

}  // namespace velmora
