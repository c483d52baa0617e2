// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// What the layer check found in a source tree.
struct LayerReport {
    QStringList errors;  // "src/storage/x.cpp:12: ...", one for each fault
    int files = 0;       // files read
    int includes = 0;    // #include "..." lines read
};

// Reads every #include "..." of the files of each folder in the layer table of
// ROOT/docs/design.md and reports each one that names a header of a row the including row may
// not use, with the file and line. A folder or file directly under src that the table does not
// list, a row naming no file, and a file of a folder with several targets that is in none of
// their source lists are errors too.
LayerReport checkLayers(const QString& root);

}  // namespace velmora
