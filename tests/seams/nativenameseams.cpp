// SPDX-License-Identifier: GPL-3.0-or-later
// The listing of one kind of a folder's entries, which only tests use.
#include "files/nativenames.h"

#include <utility>

namespace velmora {

QStringList folderEntries(const QString& nativeFolder, EntryKind kind) {
    FolderEntries entries = readFolderEntries(nativeFolder);
    return kind == EntryKind::Files ? std::move(entries.files) : std::move(entries.folders);
}

}  // namespace velmora
