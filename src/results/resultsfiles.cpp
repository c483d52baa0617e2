// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/resultsfiles.h"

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
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velmora {

namespace {

// Whether the folder's entries can be listed; the system's reason when not. Qt's listing
// takes a folder it cannot open for an empty one.
bool canList(const QString& folder, QString& reason) {
#ifdef Q_OS_WIN
    const bool ok = QFileInfo(folder).isReadable();
    if (!ok) reason = QStringLiteral("permission denied");
    return ok;
#else
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    ::closedir(dir);
    return true;
#endif
}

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
        return QStringLiteral(
                   "passed over: a symbolic link to a file that its maker (user ID %1) may not "
                   "read")
            .arg(made.st_uid);
    }
    return std::nullopt;
}
#endif

}  // namespace

QStringList resultsFilesIn(const QString& folder, std::vector<Problem>& problems) {
    QStringList files;
    QStringList folders{folder};
    while (!folders.isEmpty()) {
        const QString at = folders.takeLast();
        if (QString reason; !canList(at, reason)) {
            problems.push_back({at, 0, QStringLiteral("cannot be read: ") + reason});
            continue;
        }
        QDirIterator it(at, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        while (it.hasNext()) {
            const QFileInfo info = it.nextFileInfo();
            if (info.isDir()) {
                if (!info.isSymLink()) folders << info.filePath();
            } else if (info.fileName().endsWith(QLatin1String("Results.csv"),
                                                Qt::CaseInsensitive)) {
#ifndef Q_OS_WIN
                if (const auto why = whyNotFollowed(info.filePath(), at)) {
                    problems.push_back({info.filePath(), 0, *why});
                    continue;
                }
#endif
                files << info.filePath();
            }
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace velmora
