// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/drivemap.h"
#include "shell/control.h"

#include <functional>

class QComboBox;

namespace velmora {

// A drive list over the drives of a DriveMap. Drive is the drive's letter and colon ("c:");
// picking another drive, or setting Drive to one, runs Change.
class DriveList : public Control {
public:
    std::function<void()> Change;

    explicit DriveList(const DriveMap& drives);
    QString drive() const { return drive_; }
    // False, and nothing changes, when the text names no drive of the map.
    [[nodiscard]] bool setDrive(const QString& text);

private:
    QComboBox* combo() const;
    void select(const QString& letter);
    const DriveMap& drives_;
    QString drive_;
};

}  // namespace velmora
