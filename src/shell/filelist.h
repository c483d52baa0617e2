// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/drivemap.h"
#include "shell/control.h"

#include <functional>

class QListWidget;

namespace velmora {

// A file list: the names of the files in Path that match Pattern, without regard to letter
// case, hidden files included; regular files only. A name that is not valid UTF-8 is listed
// with U+FFFD for each byte that cannot be decoded, and FileName keeps its exact bytes. A
// click on a name, a double-click, or Enter on the selected one sets FileName and runs Click
// once.
class FileList : public Control {
public:
    std::function<void()> Click;

    explicit FileList(const DriveMap& drives);
    QString path() const { return path_; }
    [[nodiscard]] bool setPath(const QString& text);
    QString pattern() const { return pattern_; }
    void setPattern(const QString& pattern);
    QString fileName() const { return fileName_; }
    // For tests and benchmarks only: the names as shown.
    QStringList names() const;
    // Lists the folder again, as it now is.
    void refresh();
    // For tests and benchmarks only: what a user's click on the name (as FileName gives it)
    // does; false when no such name is listed.
    bool clickName(const QString& name);

private:
    QListWidget* list() const;
    // Lists Path's files; without `fresh`, a read of the same folder earlier in the same
    // event is used again.
    void relist(bool fresh);
    const DriveMap& drives_;
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
    QString fileName_;
};

}  // namespace velmora
