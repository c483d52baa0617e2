// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/resultsfiles.h"

#include "files/nativenames.h"
#include "files/writetarget.h"
#include "testfile/testfile.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#ifndef Q_OS_WIN
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velmora {

namespace {

#ifndef Q_OS_WIN
// Whether the user could read the file: by its owner's, its group's or everyone's rights, as
// the system would grant them (the user's groups from the user database; a user it does not
// know has none).
bool userMayRead(uid_t user, const struct stat& file) {
    if (user == 0) return true;
    if (file.st_uid == user) return file.st_mode & S_IRUSR;
    bool inGroup = false;
    if (const passwd* account = ::getpwuid(user)) {
        int count = 64;
        std::vector<gid_t> groups(static_cast<size_t>(count));
        if (::getgrouplist(account->pw_name, account->pw_gid, groups.data(), &count) < 0) {
            groups.resize(size_t(count));
            ::getgrouplist(account->pw_name, account->pw_gid, groups.data(), &count);
        }
        groups.resize(size_t(std::max(count, 0)));
        inGroup = std::find(groups.begin(), groups.end(), file.st_gid) != groups.end();
    }
    return file.st_mode & (inGroup ? S_IRGRP : S_IROTH);
}

QString linkToUnreadable(uid_t maker) {
    return QStringLiteral(
               "passed over: a symbolic link to a file that its maker (user ID %1) may not read")
        .arg(maker);
}

// Why a link to a file in a results tree is passed over, or nothing when it may be read: as
// a write would not follow it, a link that another user made in a folder everyone may write
// to, and a link leading to a file that its maker could not read themselves, so that nobody
// brings a file of the teacher's into the teacher's tables by a link.
std::optional<QString> whyNotFollowed(const QString& link, const QString& folder) {
    struct stat made {
    }, holder{}, target{};
    if (::lstat(QFile::encodeName(link).constData(), &made) != 0 || !S_ISLNK(made.st_mode)) {
        return std::nullopt;
    }
    if (made.st_uid == ::geteuid()) return std::nullopt;
    if (::stat(QFile::encodeName(folder).constData(), &holder) == 0 && (holder.st_mode & S_ISVTX) &&
        (holder.st_mode & S_IWOTH) && holder.st_uid != made.st_uid) {
        return QStringLiteral(
                   "passed over: a symbolic link that another user (user ID %1) made in a folder "
                   "everyone may write to")
            .arg(made.st_uid);
    }
    if (::stat(QFile::encodeName(link).constData(), &target) == 0 &&
        !userMayRead(made.st_uid, target)) {
        return linkToUnreadable(made.st_uid);
    }
    return std::nullopt;
}
#endif

bool isResultsName(const QString& name) {
    return name.endsWith(QLatin1String("Results.csv"), Qt::CaseInsensitive);
}

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

#ifndef Q_OS_WIN
// A folder of the tree, held open, and the path it is listed under.
struct TreeFolder {
    HeldFolder held;
    QString path;
};

// The folder named for the tree, held open, reached as a write would reach it; nothing, with
// the problem added, when it is not.
std::optional<TreeFolder> treeRoot(const QString& folder, std::vector<Problem>& problems) {
    const WriteTarget t = resolveWriteTarget(folder);
    if (t.linkRefused) {
        problems.push_back(
            {folder, 0,
             QCoreApplication::translate("velmora::ResultsReading", "passed over: %1")
                 .arg(t.refusal)});
        return std::nullopt;
    }
    HeldFolder held = t.name.isEmpty()
                          ? HeldFolder::root()
                          : HeldFolder(::openat(t.held.fd(), t.name.constData(),
                                                O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!held.isHeld()) {
        problems.push_back(
            {folder, 0,
             QCoreApplication::translate("velmora::ResultsReading", "cannot be read: %1")
                 .arg(systemReason(errno))});
        return std::nullopt;
    }
    return TreeFolder{std::move(held), folder};
}

// Lists the held folder: its folders, each held open in turn (links to folders never
// followed), and its results files, regular files or links to them.
void listHeld(const TreeFolder& at, std::vector<TreeFolder>& folders, QStringList& files,
              std::vector<Problem>& problems) {
    const int fd = ::openat(at.held.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!dir) {
        problems.push_back(
            {at.path, 0,
             QCoreApplication::translate("velmora::ResultsReading", "cannot be read: %1")
                 .arg(systemReason(errno))});
        if (fd >= 0) ::close(fd);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArrayView bytes(entry->d_name);
        if (bytes == "." || bytes == "..") continue;
        struct stat st {};
        if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        const QString name = decodeNativeName(bytes);
        const QString path = at.path + QLatin1Char('/') + name;
        if (S_ISDIR(st.st_mode)) {
            HeldFolder sub(
                ::openat(fd, entry->d_name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (sub.isHeld()) folders.push_back({std::move(sub), path});
            continue;
        }
        if (!isResultsName(name)) continue;
        const bool link = S_ISLNK(st.st_mode);
        if (link && ::fstatat(fd, entry->d_name, &st, 0) != 0) continue;
        if (!S_ISREG(st.st_mode)) continue;
        if (const auto why = link ? whyNotFollowed(path, at.path) : std::nullopt) {
            problems.push_back({path, 0, *why});
            continue;
        }
        files << path;
    }
    ::closedir(dir);
}
#endif

}  // namespace

QStringList resultsFilesIn(const QString& folder, std::vector<Problem>& problems) {
    QStringList files;
#ifdef Q_OS_WIN
    QStringList folders{folder};
    while (!folders.isEmpty()) {
        const QString at = folders.takeLast();
        if (!QFileInfo(at).isReadable()) {
            problems.push_back({at, 0,
                                QCoreApplication::translate("velmora::ResultsReading",
                                                            "cannot be read: permission denied")});
            continue;
        }
        QDirIterator it(at, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        while (it.hasNext()) {
            const QFileInfo info = it.nextFileInfo();
            if (info.isDir()) {
                if (!info.isSymLink()) folders << info.filePath();
            } else if (isResultsName(info.fileName())) {
                files << info.filePath();
            }
        }
    }
#else
    // Each folder is held open as it is listed and its folders opened relative to it, so a
    // folder swapped for a link after it was looked at leads the listing nowhere else.
    std::vector<TreeFolder> folders;
    if (auto root = treeRoot(folder, problems)) folders.push_back(std::move(*root));
    while (!folders.empty()) {
        const TreeFolder at = std::move(folders.back());
        folders.pop_back();
        listHeld(at, folders, files, problems);
    }
#endif
    std::sort(files.begin(), files.end());
    return files;
}

std::unique_ptr<QFile> openResultsFile(const QString& path, QString* problem) {
    const auto cannot = [problem](const QString& why) {
        *problem =
            QCoreApplication::translate("velmora::ResultsReading", "cannot be read: %1").arg(why);
        return nullptr;
    };
#ifdef Q_OS_WIN
    QString reason;
    std::unique_ptr<QFile> file = openForReading(path, &reason);
    if (!file) return cannot(reason);
    return file;
#else
    // Reached as a write would reach it, each folder held open on the way, so that what the
    // listing found is what is read.
    const WriteTarget t = resolveWriteTarget(path);
    if (t.linkRefused) {
        *problem = QCoreApplication::translate("velmora::ResultsReading", "passed over: %1")
                       .arg(t.refusal);
        return nullptr;
    }
    if (!t.held.isHeld()) return cannot(systemReason(ENOENT));
    auto file = std::make_unique<QFile>();
    if (QString reason; !openForReadingAt(*file, t.held.fd(), t.name, O_NOFOLLOW, &reason)) {
        return cannot(reason);
    }
    struct stat st {};
    if (::fstat(file->handle(), &st) != 0) return cannot(systemReason(errno));
    for (const uid_t maker : t.linkMakers) {
        if (userMayRead(maker, st)) continue;
        *problem = linkToUnreadable(maker);
        return nullptr;
    }
    return file;
#endif
}

}  // namespace velmora
