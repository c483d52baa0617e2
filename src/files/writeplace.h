// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace velmora {

// Why no file can be written at a real path, told before trying when the place itself shows
// it: a folder stands there, the name is longer than the file system allows, a file stands
// where a folder of the path should be, or a folder of the path is missing. Nothing when the
// place looks fit; the write itself then finds any other fault.
std::optional<QString> obstacleToWriting(const QString& path);

// Why a new file in `folder` could not be created, or the existing file at `path` not opened
// for writing, from the system's error number; true to the cause (no right to write there,
// or the system's own reason).
QString whyNotCreated(int error, const QString& folder);
QString whyNotOpened(int error, const QString& path, const QString& folder);

}  // namespace velmora
