// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace velmora {

// The program names files by path texts such as "c:\Test\Tests\x.csv": a lower-case drive
// letter, a colon and backslashes. DriveMap is the one place where such a text becomes a real
// path. Each drive is a real folder (on a system without drive letters, "c:" is the user's
// home folder); a drive may be not ready. Each drive has a current folder, at first its root.
class DriveMap {
public:
    struct Drive {
        QString letter;  // "c:"
        QString root;    // real folder the drive stands for
        bool ready = true;
        QString label;  // shown beside the letter in drive lists
    };

    explicit DriveMap(std::vector<Drive> drives);

    // c: is the home folder; further drives are the file system root and each mounted volume.
    // Nothing when there is no home folder (see homeFolder in nativenames.h).
    static std::optional<DriveMap> forThisSystem();
    // For tests, benchmarks and fuzz targets only (defined in tests/seams, which no released
    // program links): a map whose only drive c: is the given folder.
    static DriveMap withHome(const QString& homeFolder);

    const std::vector<Drive>& drives() const { return drives_; }
    const Drive* drive(const QString& letter) const;
    bool isReady(const QString& letter) const;

    // The drive text ("c:") of a path text, lower-cased; empty when the text names no drive.
    static QString driveOf(const QString& pathText);
    // The path text in its usual form: drive in lower case, doubled backslashes joined, no
    // trailing backslash except at a drive root ("c:\"), "." and ".." worked out without going
    // above the drive's root. A bare drive ("d:") or a relative text starts at the drive's
    // current folder. Empty when the text names no known drive.
    QString normalised(const QString& pathText) const;
    // The real path of a path text, or nothing when its drive is unknown or not ready.
    std::optional<QString> nativePath(const QString& pathText) const;

    // A path text for messages: as the program names it, and the real path beside it, so a
    // user can find it ("c:\Test\x.csv (/home/jane/Test/x.csv)").
    QString shownPath(const QString& pathText) const;

    QString currentFolder(const QString& letter) const;
    // For tests only (defined in tests/seams): the program itself never moves a drive's
    // current folder off its root.
    void setCurrentFolder(const QString& letter, const QString& pathText);

    bool folderExists(const QString& pathText) const;
    // Creates one folder level; false when it cannot be made.
    bool makeFolder(const QString& pathText) const;

private:
    std::vector<Drive> drives_;
    std::map<QString, QString> currentFolders_;
};

}  // namespace velmora
