// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// An ordered list of texts used as an array: item i, set item i (appending when i is the
// count), clear and remove. Reading past the end gives the empty text.
class StringList {
public:
    qsizetype count() const { return items_.size(); }
    QString item(qsizetype i) const;
    // Sets item i; i equal to the count appends. A larger i first pads with empty items.
    void setItem(qsizetype i, const QString& text);
    // Empties the list and gives its storage back (QList::clear would keep it for reuse).
    void clear() { items_ = QStringList(); }
    void removeItem(qsizetype i);
    const QStringList& items() const { return items_; }

private:
    QStringList items_;
};

}  // namespace velmora
