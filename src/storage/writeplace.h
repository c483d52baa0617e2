// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

#include <optional>

namespace velmora {

// Why no file can be written at a real path, told before trying when the place itself shows
// it: a folder stands there, the name is longer than the file system allows, a file stands
// where a folder of the path should be, or a folder of the path is missing. Nothing when the
// place looks fit; the write itself then finds any other fault.
std::optional<QString> obstacleToWriting(const QString& path);

// Why a new file in `folder` could not be created, or an existing one not opened for writing;
// true to the cause (no right to write there, or the file system's own reason).
QString whyNotCreated(const QFile& file, const QString& folder);
QString whyNotOpened(const QFile& file, const QString& folder);

}  // namespace velmora
