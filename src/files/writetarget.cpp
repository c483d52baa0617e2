// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/writetarget.h"

#include "files/nativenames.h"

#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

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

// The real path of a folder, or nothing when it cannot be worked out.
QString realFolder(const QString& folder) {
    const std::unique_ptr<char, void (*)(void*)> real(
        ::realpath(encodeNativeName(folder).constData(), nullptr), std::free);
    return real ? decodeNativeName(real.get()) : QString();
}

QString joined(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// The rule of the kernel's fs.protected_symlinks for a link in a folder.
bool mayFollow(const struct stat& link, const struct stat& folder) {
    if (link.st_uid == ::geteuid()) return true;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || folder.st_uid == link.st_uid;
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

}  // namespace

WriteTarget resolveWriteTarget(const QString& requested) {
    WriteTarget t;
    QString at = QFileInfo(requested).absoluteFilePath();
    for (int links = 0;; ++links) {
        const QFileInfo info(at);
        const QString folder = realFolder(info.absolutePath());
        t.folder = folder.isEmpty() ? info.absolutePath() : folder;
        t.path = folder.isEmpty() ? at : joined(folder, info.fileName());
        if (folder.isEmpty()) return t;
        const QByteArray native = encodeNativeName(t.path);
        struct stat st {};
        // Nothing there, or a path that cannot hold a file: the write tells which.
        if (::lstat(native.constData(), &st) != 0) return t;
        if (!S_ISLNK(st.st_mode)) {
            t.kind = kindOf(st.st_mode);
            t.device = st.st_dev;
            t.inode = st.st_ino;
            t.mode = st.st_mode;
            return t;
        }
        struct stat holder {};
        if (::stat(encodeNativeName(folder).constData(), &holder) != 0) {
            t.refusal = qt_error_string(errno);
            return t;
        }
        if (!mayFollow(st, holder)) {
            t.refusal = QStringLiteral(
                            "%1 is a symbolic link that another user made in a folder "
                            "everyone may write to; it is not followed")
                            .arg(shownName(t.path));
            return t;
        }
        if (links == MaxLinks) {
            t.refusal = qt_error_string(ELOOP);
            return t;
        }
        const QString target = linkText(native, &t.refusal);
        if (!t.refusal.isEmpty()) return t;
        at = target.startsWith(QLatin1Char('/')) ? target : joined(folder, target);
    }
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
