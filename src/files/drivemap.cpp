// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/drivemap.h"

#include "files/nativenames.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace velmora {

namespace {

// Turns path texts with a drive letter into real paths by way of a table of drives. Path questions
// go through normalised(), which settles the letter, the current folder and the dots, and then
// nativePath(), which puts the drive's root in front. folderExists(), makeFolder() and shownPath()
// build on that result. An unknown or unready drive gives no real path, so the folder calls answer
// false without touching the disk.
QStringList componentsOf(const QString& text) {
    QStringList parts;
    // Split by hand: a regular expression matches nothing in a name that holds a byte which
    // could not be decoded (see nativenames.h).
    for (const QString& part :
         QString(text).replace(QLatin1Char('/'), QLatin1Char('\\')).split(QLatin1Char('\\'))) {
        if (part.isEmpty() || part == QLatin1String(".")) continue;
        if (part == QLatin1String("..")) {
            // With nothing left to remove, ".." is simply dropped, which keeps the result below
            // the root: "a\..\..\b" gives "b".
            if (!parts.isEmpty()) parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    return parts;
}

}  // namespace

DriveMap::DriveMap(std::vector<Drive> drives) : drives_(std::move(drives)) {
    // drive() lower-cases only the letter it is asked for, so the stored letters must be lower
    // case to match.
    for (auto& d : drives_) d.letter = d.letter.toLower();
}

std::optional<DriveMap> DriveMap::forThisSystem() {
    std::vector<Drive> drives;
#ifdef Q_OS_WIN
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        const QString root = v.rootPath();
        if (root.size() < 2 || root[1] != QLatin1Char(':')) continue;
        drives.push_back({root.left(2).toLower(), root, v.isValid() && v.isReady(), v.name()});
    }
    std::sort(drives.begin(), drives.end(),
              [](const Drive& a, const Drive& b) { return a.letter < b.letter; });
#else
    const std::optional<QString> home = homeFolder();
    if (!home) return std::nullopt;
    drives.push_back({QStringLiteral("c:"), *home, true, QStringLiteral("home")});
    drives.push_back({QStringLiteral("d:"), QStringLiteral("/"), true, QStringLiteral("/")});
    std::vector<QStorageInfo> volumes;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        // The root already is d:, and something mounted on a single file cannot serve as a drive's
        // folder.
        if (v.rootPath() == QLatin1String("/") || !QFileInfo(v.rootPath()).isDir()) continue;
        volumes.push_back(v);
    }
    // Sorted so that the letters do not depend on the order the system lists the mounts in; a new
    // mount can still shift the letters after it.
    std::sort(volumes.begin(), volumes.end(), [](const QStorageInfo& a, const QStorageInfo& b) {
        return a.rootPath() < b.rootPath();
    });
    char letter = 'e';
    for (const QStorageInfo& v : volumes) {
        // The letters e to z serve 22 volumes; those sorted after them get no drive.
        if (letter > 'z') break;
        drives.push_back({QStringLiteral("%1:").arg(QLatin1Char(letter)), v.rootPath(),
                          v.isValid() && v.isReady(), v.rootPath()});
        ++letter;
    }
#endif
    return DriveMap(std::move(drives));
}

const DriveMap::Drive* DriveMap::drive(const QString& letter) const {
    const QString key = letter.toLower();
    for (const Drive& d : drives_) {
        // Points into drives_, so it is valid no longer than the map itself.
        if (d.letter == key) return &d;
    }
    return nullptr;
}

bool DriveMap::isReady(const QString& letter) const {
    const Drive* d = drive(letter);
    return d && d->ready;
}

QString DriveMap::driveOf(const QString& pathText) {
    if (pathText.size() < 2 || pathText[1] != QLatin1Char(':') || !pathText[0].isLetter()) {
        return {};
    }
    return pathText.left(2).toLower();
}

QString DriveMap::normalised(const QString& pathText) const {
    const QString letter = driveOf(pathText);
    if (letter.isEmpty() || !drive(letter)) return {};
    QString rest = pathText.mid(2);
    if (!rest.startsWith(QLatin1Char('\\')) && !rest.startsWith(QLatin1Char('/'))) {
        // With the current folder "d:\sub", "d:x.csv" becomes "\sub\x.csv". At a root the join
        // doubles the backslash, and componentsOf() drops the empty part.
        rest = currentFolder(letter).mid(2) + QLatin1Char('\\') + rest;
    }
    return letter + QLatin1Char('\\') + componentsOf(rest).join(QLatin1Char('\\'));
}

std::optional<QString> DriveMap::nativePath(const QString& pathText) const {
    const QString norm = normalised(pathText);
    if (norm.isEmpty()) return std::nullopt;
    const Drive* d = drive(driveOf(norm));
    // No null check is needed: normalised() gives a text only for a drive that is in the table.
    if (!d->ready) return std::nullopt;
    const QString rest = componentsOf(norm.mid(2)).join(QLatin1Char('/'));
    // A root of "/" leads to "//etc" here, which cleanPath() reduces to "/etc".
    return QDir::cleanPath(rest.isEmpty() ? d->root : d->root + QLatin1Char('/') + rest);
}

QString DriveMap::shownPath(const QString& pathText) const {
    const auto native = nativePath(pathText);
    return native ? QStringLiteral("%1 (%2)").arg(pathText, QDir::toNativeSeparators(*native))
                  : pathText;
}

QString DriveMap::currentFolder(const QString& letter) const {
    const QString key = letter.toLower();
    auto it = currentFolders_.find(key);
    return it != currentFolders_.end() ? it->second : key + QLatin1Char('\\');
}

bool DriveMap::folderExists(const QString& pathText) const {
    const auto native = nativePath(pathText);
    return native && QFileInfo(*native).isDir();
}

bool DriveMap::makeFolder(const QString& pathText) const {
    const auto native = nativePath(pathText);
    // mkdir() makes no missing parents, and it also gives false when the folder is already there.
    return native && QDir().mkdir(*native);
}

}  // namespace velmora
