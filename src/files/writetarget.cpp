// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/writetarget.h"

#include "files/nativenames.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

// As many links in a row as the kernel follows before it gives up with ELOOP.
constexpr int MaxLinks = 40;

WriteTarget::Kind kindOf(mode_t mode) {
    if (S_ISREG(mode)) return WriteTarget::Kind::Regular;
    if (S_ISDIR(mode)) return WriteTarget::Kind::Folder;
    if (S_ISFIFO(mode)) return WriteTarget::Kind::Fifo;
    if (S_ISCHR(mode)) return WriteTarget::Kind::CharDevice;
    return WriteTarget::Kind::Other;
}

QString joined(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// Whether a folder is one a class may share: sticky and writable by everyone, as /tmp is.
bool isShared(const struct stat& folder) {
    return (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
}

// The rule of the kernel's fs.protected_symlinks, fs.protected_regular and fs.protected_fifos
// for what stands in a folder: in a shared folder only what this user or the folder's owner
// made is followed or opened.
bool mayUse(const struct stat& entry, const struct stat& folder) {
    return entry.st_uid == ::geteuid() || !isShared(folder) || folder.st_uid == entry.st_uid;
}

// The text of the link held open as `link` (O_PATH, not followed).
QString linkText(int link, QString* reason) {
    QByteArray buffer(PATH_MAX, '\0');
    const ssize_t n = ::readlinkat(link, "", buffer.data(), buffer.size());
    if (n < 0) {
        *reason = qt_error_string(errno);
        return {};
    }
    return decodeNativeName(QByteArrayView(buffer.constData(), n));
}

QStringList partsOf(const QString& path) {
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

QString parentOf(const QString& folder) {
    const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : folder.left(slash);
}

// What another user planted at a name in a shared folder.
enum class Planted { SymbolicLink, Fifo, File };

QString plantedBy(const QString& path, Planted what, uid_t owner) {
    const char* text = nullptr;
    switch (what) {
        case Planted::SymbolicLink:
            text = QT_TRANSLATE_NOOP("velmora::Files",
                                     "%1 is a symbolic link that another user made in a folder "
                                     "everyone may write to (user ID %2); it is not followed");
            break;
        case Planted::Fifo:
            text = QT_TRANSLATE_NOOP("velmora::Files",
                                     "%1 is a FIFO that another user made in a folder everyone "
                                     "may write to (user ID %2); it is not used");
            break;
        case Planted::File:
            text = QT_TRANSLATE_NOOP("velmora::Files",
                                     "%1 is a file that another user made in a folder everyone "
                                     "may write to (user ID %2); it is not used");
            break;
    }
    return QCoreApplication::translate("velmora::Files", text)
        .arg(shownName(path), QString::number(owner));
}

// Where the walk of a path stands: the folder reached, held open, with its own status, and
// the parts still to walk.
struct PathWalk {
    QString folder = QStringLiteral("/");
    HeldFolder held;
    struct stat holder {};
    QStringList rest;
    int links = 0;  // the links followed so far
};

// Makes the folder, held open, the one the walk has reached, as the real path `at`.
bool enter(PathWalk& walk, HeldFolder folder, const QString& at) {
    if (!folder.isHeld() || ::fstat(folder.fd(), &walk.holder) != 0) return false;
    walk.held = std::move(folder);
    walk.folder = at;
    return true;
}

// The walk stops at `name` in the folder reached; `t` says what stands there.
void stopAt(WriteTarget& t, const QString& name, const PathWalk& walk) {
    t.path = joined(walk.folder, name);
    t.folder = walk.folder;
    t.held = walk.held;
    t.name = encodeNativeName(name);
}

// A link met on the walk, held open as `link`: false, with `t` saying why, where it is not
// followed; otherwise the walk goes on from where it leads.
bool followLink(PathWalk& walk, const QString& name, int link, const struct stat& st,
                WriteTarget& t) {
    t.linkRefused = true;  // until it is followed
    if (!mayUse(st, walk.holder)) {
        stopAt(t, name, walk);
        t.refusal = plantedBy(t.path, Planted::SymbolicLink, st.st_uid);
        return false;
    }
    if (++walk.links > MaxLinks) {
        stopAt(t, name, walk);
        t.refusal = qt_error_string(ELOOP);
        return false;
    }
    const QString target = linkText(link, &t.refusal);
    if (!t.refusal.isEmpty()) {
        stopAt(t, name, walk);
        return false;
    }
    if (st.st_uid != ::geteuid()) t.linkMakers.push_back(st.st_uid);
    if (target.startsWith(QLatin1Char('/')) &&
        !enter(walk, HeldFolder::root(), QStringLiteral("/"))) {
        stopAt(t, name, walk);
        t.refusal = qt_error_string(errno);
        return false;
    }
    walk.rest = partsOf(target) + walk.rest;
    t.linkRefused = false;
    return true;
}

// What stands at the end of the walk, of the status `st`.
void foundAt(WriteTarget& t, const QString& name, const PathWalk& walk, const struct stat& st) {
    stopAt(t, name, walk);
    t.kind = kindOf(st.st_mode);
    t.device = st.st_dev;
    t.inode = st.st_ino;
    t.mode = st.st_mode;
    if ((t.kind == WriteTarget::Kind::Regular || t.kind == WriteTarget::Kind::Fifo) &&
        !mayUse(st, walk.holder)) {
        t.refusal = plantedBy(
            t.path, t.kind == WriteTarget::Kind::Fifo ? Planted::Fifo : Planted::File, st.st_uid);
    }
}

}  // namespace

WriteTarget resolveWriteTarget(const QString& requested) {
    WriteTarget t;
    // Each part of the path is looked at in turn from the root, as the kernel walks it, each
    // opened relative to the folder before it, held open, and looked at as it was opened: a
    // link anywhere in it, the folders' as well as the name's, is followed only under the rule
    // above, and what it leads to is walked the same way.
    PathWalk walk;
    walk.rest = partsOf(QFileInfo(requested).absoluteFilePath());
    if (!enter(walk, HeldFolder::root(), QStringLiteral("/"))) return t;
    while (!walk.rest.isEmpty()) {
        const QString name = walk.rest.takeFirst();
        if (name == QLatin1String(".")) continue;
        const bool last = walk.rest.isEmpty();
        if (name == QLatin1String("..")) {
            HeldFolder up(::openat(walk.held.fd(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (enter(walk, std::move(up), parentOf(walk.folder))) continue;
            t.path = joined(walk.folder, walk.rest.join(QLatin1Char('/')));
            return t;
        }
        const HeldFolder entry(::openat(walk.held.fd(), encodeNativeName(name).constData(),
                                        O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat st {};
        const bool found = entry.isHeld() && ::fstat(entry.fd(), &st) == 0;
        if (!found || (!last && !S_ISDIR(st.st_mode) && !S_ISLNK(st.st_mode))) {
            // Nothing there, or a path that cannot hold a file: the write tells which.
            if (last) {
                stopAt(t, name, walk);
            } else {
                t.path = joined(joined(walk.folder, name), walk.rest.join(QLatin1Char('/')));
                t.folder = QFileInfo(t.path).absolutePath();
            }
            return t;
        }
        if (S_ISLNK(st.st_mode)) {
            if (!followLink(walk, name, entry.fd(), st, t)) return t;
            continue;
        }
        if (!last) {
            walk.held = entry;
            walk.holder = st;
            walk.folder = joined(walk.folder, name);
            continue;
        }
        foundAt(t, name, walk, st);
        return t;
    }
    // The path named the root itself.
    t.path = t.folder = walk.folder;
    t.kind = WriteTarget::Kind::Folder;
    return t;
}

bool isTargetOpened(int fd, const WriteTarget& target) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    if (target.kind == WriteTarget::Kind::Missing) return S_ISREG(st.st_mode);
    return kindOf(st.st_mode) == target.kind && st.st_dev == target.device &&
           st.st_ino == target.inode;
}

bool isStillNamed(int fd, const WriteTarget& target) {
    struct stat open {};
    struct stat named {};
    return target.held.isHeld() && ::fstat(fd, &open) == 0 &&
           ::fstatat(target.held.fd(), target.name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

QString kindName(WriteTarget::Kind kind) {
    switch (kind) {
        case WriteTarget::Kind::Missing:
            return QCoreApplication::translate("velmora::Files", "nothing",
                                               "what is at a file's name");
        case WriteTarget::Kind::Regular:
            return QCoreApplication::translate("velmora::Files", "a file",
                                               "what is at a file's name");
        case WriteTarget::Kind::Folder:
            return QCoreApplication::translate("velmora::Files", "a folder",
                                               "what is at a file's name");
        case WriteTarget::Kind::Fifo:
            return QCoreApplication::translate("velmora::Files", "a FIFO (named pipe)",
                                               "what is at a file's name");
        case WriteTarget::Kind::CharDevice:
            return QCoreApplication::translate("velmora::Files", "a device",
                                               "what is at a file's name");
        case WriteTarget::Kind::Other:
            break;
    }
    return QCoreApplication::translate("velmora::Files",
                                       "neither a file nor a folder (a device or a socket)",
                                       "what is at a file's name");
}

}  // namespace velmora
