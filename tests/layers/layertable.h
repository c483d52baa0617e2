// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace velmora {

// One row of the layer table in docs/design.md: a folder (or a single file) of the tree, the
// targets built from it and the rows whose headers its files may include.
struct LayerRow {
    int line = 0;         // the row's line in the design document
    QString place;        // "src/storage", or a file such as "src/main.cpp"
    QStringList targets;  // "velmora_storage"
    QList<int> mayUse;    // indexes of the rows it may include, besides its own
};

// The layer table read from the design document. "May include" is read up to its first colon:
// names of folders ("storage") or of targets without "velmora_" ("taking rules"), joined by
// commas or "and", each perhaps after "the" and before "only"; "all of the above" names every
// row before it; Qt modules and words in brackets are passed over.
struct LayerTable {
    QList<LayerRow> rows;
    QStringList errors;  // "docs/design.md:LINE: ..." for each row that cannot be read

    static LayerTable read(const QString& designText, const QString& designName);
    // "velmora_storage", or the targets of the row joined by ", ".
    QString nameOf(int row) const;
};

}  // namespace velmora
