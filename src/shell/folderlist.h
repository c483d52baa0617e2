// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/drivemap.h"
#include "shell/control.h"

#include <QIcon>

#include <functional>

class QListWidget;

namespace velmora {

// A folder list: the chain of folders from the drive's root down to Path, then Path's
// subfolders. A double-click or Enter on an entry makes it the Path. Setting Path to another
// folder runs Change; a missing folder or a drive that is not ready makes the set fail.
class FolderList : public Control {
public:
    std::function<void()> Change;

    explicit FolderList(DriveMap& drives);
    QString path() const { return path_; }
    // A bare drive ("d:") goes to that drive's current folder.
    [[nodiscard]] bool setPath(const QString& text);
    void setVisible(bool on) override;
    // For tests and benchmarks only: the path texts listed, in order.
    QStringList entries() const;

private:
    QListWidget* list() const;
    void relist();
    DriveMap& drives_;
    QString path_;
    // Fetched once, at the first listing: the style makes them anew at every request.
    QIcon open_, closed_;
};

}  // namespace velmora
