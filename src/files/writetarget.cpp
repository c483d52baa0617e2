// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/writetarget.h"

#include "files/nativenames.h"

#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <string_view>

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

QString linkText(const QByteArray& at, QString* reason) {
    QByteArray buffer(PATH_MAX, '\0');
    const ssize_t n = ::readlink(at.constData(), buffer.data(), buffer.size());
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

QString plantedBy(const QString& path, const char* what, uid_t owner) {
    return QStringLiteral(
               "%1 is %2 that another user made in a folder everyone may write to (user ID "
               "%3); it is not %4")
        .arg(shownName(path), QLatin1String(what), QString::number(owner),
             QLatin1String(std::string_view(what) == "a symbolic link" ? "followed" : "used"));
}

// Where the walk of a path stands: the folder reached, its own status, and the parts still to
// walk.
struct PathWalk {
    QString folder = QStringLiteral("/");
    struct stat holder {};
    QStringList rest;
    int links = 0;  // the links followed so far
};

// The walk stops at `at` in the folder reached; `t` says what stands there.
void stopAt(WriteTarget& t, const QString& at, const PathWalk& walk) {
    t.path = at;
    t.folder = walk.folder;
}

// A link met at `at` on the walk: false, with `t` saying why, where it is not followed;
// otherwise the walk goes on from where it leads.
bool followLink(PathWalk& walk, const QString& at, const QByteArray& native, const struct stat& st,
                WriteTarget& t) {
    if (!mayUse(st, walk.holder)) {
        stopAt(t, at, walk);
        t.refusal = plantedBy(at, "a symbolic link", st.st_uid);
        return false;
    }
    if (++walk.links > MaxLinks) {
        stopAt(t, at, walk);
        t.refusal = qt_error_string(ELOOP);
        return false;
    }
    const QString target = linkText(native, &t.refusal);
    if (!t.refusal.isEmpty()) {
        stopAt(t, at, walk);
        return false;
    }
    if (target.startsWith(QLatin1Char('/'))) {
        walk.folder = QStringLiteral("/");
        ::stat("/", &walk.holder);
    }
    walk.rest = partsOf(target) + walk.rest;
    return true;
}

}  // namespace

WriteTarget resolveWriteTarget(const QString& requested) {
    WriteTarget t;
    // Each part of the path is looked at in turn from the root, as the kernel walks it: a link
    // anywhere in it, the folders' as well as the name's, is followed only under the rule
    // above, and what it leads to is walked the same way.
    PathWalk walk;
    walk.rest = partsOf(QFileInfo(requested).absoluteFilePath());
    if (::stat("/", &walk.holder) != 0) return t;
    while (!walk.rest.isEmpty()) {
        const QString name = walk.rest.takeFirst();
        if (name == QLatin1String(".")) continue;
        if (name == QLatin1String("..")) {
            walk.folder = parentOf(walk.folder);
            ::stat(encodeNativeName(walk.folder).constData(), &walk.holder);
            continue;
        }
        const QString at = joined(walk.folder, name);
        const QByteArray native = encodeNativeName(at);
        struct stat st {};
        const bool last = walk.rest.isEmpty();
        const bool found = ::lstat(native.constData(), &st) == 0;
        if (!found || (!last && !S_ISDIR(st.st_mode) && !S_ISLNK(st.st_mode))) {
            // Nothing there, or a path that cannot hold a file: the write tells which.
            t.path = last ? at : joined(at, walk.rest.join(QLatin1Char('/')));
            t.folder = last ? walk.folder : QFileInfo(t.path).absolutePath();
            return t;
        }
        if (S_ISLNK(st.st_mode)) {
            if (!followLink(walk, at, native, st, t)) return t;
            continue;
        }
        if (!last) {
            walk.folder = at;
            walk.holder = st;
            continue;
        }
        stopAt(t, at, walk);
        t.kind = kindOf(st.st_mode);
        t.device = st.st_dev;
        t.inode = st.st_ino;
        t.mode = st.st_mode;
        if ((t.kind == WriteTarget::Kind::Regular || t.kind == WriteTarget::Kind::Fifo) &&
            !mayUse(st, walk.holder)) {
            t.refusal =
                plantedBy(at, t.kind == WriteTarget::Kind::Fifo ? "a FIFO" : "a file", st.st_uid);
        }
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

QString kindName(WriteTarget::Kind kind) {
    switch (kind) {
        case WriteTarget::Kind::Missing:
            return QStringLiteral("nothing");
        case WriteTarget::Kind::Regular:
            return QStringLiteral("a file");
        case WriteTarget::Kind::Folder:
            return QStringLiteral("a folder");
        case WriteTarget::Kind::Fifo:
            return QStringLiteral("a FIFO (named pipe)");
        case WriteTarget::Kind::CharDevice:
            return QStringLiteral("a device");
        case WriteTarget::Kind::Other:
            break;
    }
    return QStringLiteral("neither a file nor a folder (a device or a socket)");
}

}  // namespace velmora
