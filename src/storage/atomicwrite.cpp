// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/atomicwrite.h"

#include "storage/filelock.h"
#include "storage/filename.h"
#include "storage/writeplace.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace velmora {

namespace {

// When this run of the program began: temporary files older than that were left by a save
// that was killed, never by a save still under way.
const QDateTime programStart = QDateTime::currentDateTimeUtc();

// How long an append waits for another program to finish its own append to the same file.
constexpr int LockWaitMs = 5000;

WriteOutcome failure(const QString& reason) {
    return {false, reason};
}

QString systemError(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

// Makes sure what was written is on the disk, not only in the system's cache.
bool syncToDisk(QFile& file, QString* reason) {
#ifdef Q_OS_WIN
    if (::_commit(file.handle()) == 0) return true;
#else
    if (::fsync(file.handle()) == 0) return true;
    // A file system that cannot sync (some special ones) has taken every byte all the same.
    if (errno == EINVAL || errno == ENOTSUP) return true;
#endif
    *reason = systemError(errno);
    return false;
}

// The rename that puts a complete file in place is only lasting once its folder is synced.
void syncFolder(const QString& folder) {
#ifndef Q_OS_WIN
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#else
    Q_UNUSED(folder);
#endif
}

std::filesystem::path toPath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

bool isLeftoverOf(const QString& name, const QString& stem) {
    if (name.size() != stem.size() + TemporarySuffixBytes || !name.startsWith(stem) ||
        name[stem.size()] != QLatin1Char('.')) {
        return false;
    }
    for (qsizetype i = stem.size() + 1; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        const bool alnum =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alnum) return false;
    }
    return true;
}

void removeLeftovers(const QString& folder, const QString& stem) {
    const QDir dir(folder);
    for (const QFileInfo& f :
         dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        if (isLeftoverOf(f.fileName(), stem) && f.lastModified().toUTC() < programStart) {
            QFile::remove(f.filePath());
        }
    }
}

// Opens a new temporary file "stem.XXXXXX" for writing; false when none can be made.
bool openTemporary(QFile& file, const QString& stem) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = stem + QLatin1Char('.');
        for (int i = 0; i < 6; ++i) {
            name += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
        }
        file.setFileName(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            return true;
        }
        if (!QFileInfo::exists(name)) return false;
    }
    return false;
}

// Where a write goes: the file (a symbolic link is written through, so the link stays), its
// folder, and the start of its name that leaves room for a suffix.
struct Place {
    QString path;
    QString folder;
    QString stem;
};

Place placeOf(const QString& requested) {
    const QFileInfo info(requested);
    Place place;
    place.path = info.isSymLink() && info.exists() ? info.canonicalFilePath() : requested;
    const QFileInfo target(place.path);
    place.folder = target.absolutePath();
    place.stem = cutToFileNameBytes(target.fileName(), FileNameMaxBytes - TemporarySuffixBytes);
    return place;
}

// The bytes as one piece.
ChunkSource wholeBytes(const QByteArray& bytes) {
    return [&bytes, given = false]() mutable -> QByteArrayView {
        if (given) return {};
        given = true;
        return bytes;
    };
}

}  // namespace

WriteOutcome replaceNativeFile(const QString& requested, const QByteArray& bytes) {
    return replaceNativeFile(requested, wholeBytes(bytes));
}

WriteOutcome replaceNativeFile(const QString& requested, const ChunkSource& chunks) {
    const auto [path, folder, stem] = placeOf(requested);
    if (const auto why = obstacleToWriting(path)) return failure(*why);
    const QFileInfo target(path);
    removeLeftovers(folder, stem);

    QFile temp;
    if (!openTemporary(temp, folder + QLatin1Char('/') + stem)) {
        return failure(whyNotCreated(temp, folder));
    }
    auto abandon = [&temp](const QString& reason) {
        temp.close();
        temp.remove();
        return failure(reason);
    };
    if (target.exists()) temp.setPermissions(target.permissions());
    QString reason;
    for (QByteArrayView piece = chunks(); !piece.isEmpty(); piece = chunks()) {
        if (temp.write(piece.data(), piece.size()) != piece.size()) {
            return abandon(temp.errorString());
        }
    }
    if (!syncToDisk(temp, &reason)) return abandon(reason);
    temp.close();
    if (temp.error() != QFileDevice::NoError) return abandon(temp.errorString());

    std::error_code error;
    std::filesystem::rename(toPath(temp.fileName()), toPath(path), error);
    if (error) return abandon(QString::fromLocal8Bit(error.message()));
    syncFolder(folder);
    return {true, {}};
}

namespace {

// Opens the file for appending and takes its lock; `created` tells whether this call made
// the file. Nothing, with the reason, when it cannot be opened or locked.
std::optional<QString> openLocked(QFile& file, bool& created) {
    const QString folder = QFileInfo(file.fileName()).absolutePath();
    for (int attempt = 0; attempt < 10; ++attempt) {
        // Append mode also for a file made here: another program may take the lock first
        // and add its bytes before this one writes.
        const auto mode = QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered;
        created = file.open(mode | QIODevice::NewOnly);
        if (!created && !file.open(mode)) return whyNotOpened(file, folder);
        if (!filelock::acquire(file, LockWaitMs)) {
            file.close();
            return QStringLiteral("another program kept the file in use for more than %1 seconds")
                .arg(LockWaitMs / 1000);
        }
        if (filelock::stillNamed(file)) return std::nullopt;
        file.close();  // removed by a program whose first write failed: start again
    }
    return QStringLiteral("the file kept being removed while it was opened");
}

}  // namespace

WriteOutcome appendToNativeFile(const QString& requested, const QByteArray& bytes) {
    const Place place = placeOf(requested);
    if (const auto why = obstacleToWriting(place.path)) return failure(*why);

    QFile file(place.path);
    bool created = false;
    if (const auto why = openLocked(file, created)) return failure(*why);
    // Append mode puts the bytes at the end, wherever other programs left it.
    const qint64 oldSize = file.size();
    QString reason;
    if (file.write(bytes) != bytes.size()) {
        reason = file.errorString();
    } else if (syncToDisk(file, &reason)) {
        file.close();  // every byte is on the disk; closing also gives up the lock
        return {true, {}};
    }
    // Cut short: the file goes back to what it was, so no half block stays in it. The lock is
    // held until then. A file made here is removed, unless another program has added to it
    // in the meantime.
    if (created && oldSize == 0) {
        QFile::remove(place.path);
    } else {
        file.resize(oldSize);
        QString ignored;
        syncToDisk(file, &ignored);
    }
    file.close();
    return failure(reason);
}

WriteOutcome replaceFile(const DriveMap& drives, const QString& pathText, const QByteArray& bytes) {
    return replaceFile(drives, pathText, wholeBytes(bytes));
}

WriteOutcome replaceFile(const DriveMap& drives, const QString& pathText,
                         const ChunkSource& chunks) {
    const auto native = drives.nativePath(pathText);
    if (!native) return failure(QStringLiteral("the drive is not available"));
    return replaceNativeFile(*native, chunks);
}

WriteOutcome appendToFile(const DriveMap& drives, const QString& pathText,
                          const QByteArray& bytes) {
    const auto native = drives.nativePath(pathText);
    if (!native) return failure(QStringLiteral("the drive is not available"));
    return appendToNativeFile(*native, bytes);
}

void ignoreFileSizeSignal() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace velmora
