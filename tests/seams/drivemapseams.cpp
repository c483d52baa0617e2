// SPDX-License-Identifier: GPL-3.0-or-later
// The drive map's members that only tests, benchmarks and fuzz targets use.
#include "files/drivemap.h"

namespace velmora {

DriveMap DriveMap::withHome(const QString& homeFolder) {
    return DriveMap({{QStringLiteral("c:"), homeFolder, true, QStringLiteral("home")}});
}

void DriveMap::setCurrentFolder(const QString& letter, const QString& pathText) {
    currentFolders_[letter.toLower()] = normalised(pathText);
}

}  // namespace velmora
