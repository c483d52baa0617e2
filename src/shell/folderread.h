// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/nativenames.h"

#include <QString>

namespace velmora {

// Reads the folder at a real path. A folder list and a file list moved to the same folder by
// one change share one read: what was read earlier in the same event is given again while
// the folder has not changed since. `fresh` reads the folder again in any case.
const FolderEntries& readFolder(const QString& nativePath, bool fresh = false);

}  // namespace velmora
