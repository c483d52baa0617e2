// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/atomicwrite.h"

#include "files/diskstarter.h"
#include "files/filelock.h"
#include "files/filename.h"
#include "files/nativenames.h"
#include "files/writeplace.h"
#include "files/writesignalhold.h"
#include "files/writetarget.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <memory>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

// When this run of the program began: temporary files changed after that may belong to a
// save still under way.
const std::time_t programStart = std::time(nullptr);
// How long a temporary file must have gone unchanged to count as left by a save that was
// killed: a save under way writes to it all the time, until it renames it.
constexpr std::time_t StaleAfterSeconds = 10 * 60;

// How long an append waits for another program to finish its own append to the same file.

// Every open: no link followed at the last step, nothing that can hang on a FIFO, nothing
// handed on to programs started later.
constexpr int OpenFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

WriteOutcome failure(const QString& reason) {
    return {false, reason};
}

QString systemError(int code) {
    return qt_error_string(code);
}

QByteArray native(const QString& path) {
    return encodeNativeName(path);
}

// Writes every byte, going on after a write cut short, so that the reason of a failure is
// always the system's own (a full disk says so).
bool writeAll(int fd, QByteArrayView bytes, QString* reason) {
    const char* at = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, static_cast<size_t>(left));
        if (n > 0) {
            at += n;
            left -= n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, -1);
        } else {
            *reason = systemError(n < 0 ? errno : ENOSPC);
            return false;
        }
    }
    return true;
}

// Makes sure what was written is on the disk, not only in the system's cache.
bool syncToDisk(int fd, QString* reason) {
    if (::fsync(fd) == 0) return true;
    // A file system that cannot sync (some special ones) has taken every byte all the same.
    if (errno == EINVAL || errno == ENOTSUP) return true;
    *reason = systemError(errno);
    return false;
}

bool closeChecked(int fd, QString* reason) {
    if (::close(fd) == 0 || errno == EINTR) return true;
    *reason = systemError(errno);
    return false;
}

// The rename that puts a complete file in place is only lasting once its folder is synced.
void syncFolder(const HeldFolder& folder) {
    const int fd = ::openat(folder.fd(), ".", O_RDONLY | O_DIRECTORY | OpenFlags);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The mark of the program's temporary files: NAME.velmora~ and six letters or digits. No
// user names a file so, and only files so named are ever cleaned up.
const char TemporaryMark[] = ".velmora~";
constexpr qsizetype RandomLetters = 6;
static_assert(sizeof(TemporaryMark) - 1 + RandomLetters == TemporarySuffixBytes);

bool isLeftoverOf(const QString& name, const QString& stem) {
    const QString marked = stem + QLatin1String(TemporaryMark);
    if (name.size() != marked.size() + RandomLetters || !name.startsWith(marked)) return false;
    for (qsizetype i = marked.size(); i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        const bool alnum =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alnum) return false;
    }
    return true;
}

// Removes the marked temporary files of the name that a killed save left in the held folder:
// regular files (never what a link leads to), unchanged since before this program started and
// for a while.
void removeLeftovers(const HeldFolder& folder, const QString& stem) {
    const int listed = ::openat(folder.fd(), ".", O_RDONLY | O_DIRECTORY | OpenFlags);
    if (listed < 0) return;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::fdopendir(listed), ::closedir);
    if (!dir) {
        ::close(listed);
        return;
    }
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir.get())) {
        if (!isLeftoverOf(decodeNativeName(entry->d_name), stem)) continue;
        struct stat st {};
        if (::fstatat(listed, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode)) {
            continue;
        }
        if (st.st_mtime < programStart && st.st_mtime + StaleAfterSeconds < now) {
            ::unlinkat(listed, entry->d_name, 0);
        }
    }
}

// Makes a new marked temporary file beside the target, in its held folder, exclusively, for
// writing; its descriptor and name in that folder, or -1 with the reason.
int openTemporary(const WriteTarget& target, const QString& stem, QByteArray* name,
                  QString* reason) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = native(stem + QLatin1String(TemporaryMark));
        for (int i = 0; i < RandomLetters; ++i) {
            *name += letters[QRandomGenerator::global()->bounded(62)];
        }
        const int fd = ::openat(target.held.fd(), name->constData(),
                                O_WRONLY | O_CREAT | O_EXCL | OpenFlags, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) {
            *reason = whyNotCreated(errno, target.folder);
            return -1;
        }
    }
    *reason = systemError(EEXIST);
    return -1;
}

// Why the program will not write its own file (a test, results) at the target, or nothing.
std::optional<QString> refusalOf(const WriteTarget& target) {
    if (!target.refusal.isEmpty()) return target.refusal;
    if (const auto why = obstacleToWriting(target.path)) return why;
    if (target.kind != WriteTarget::Kind::Missing && target.kind != WriteTarget::Kind::Regular) {
        return QCoreApplication::translate("velmora::Files",
                                           "%1 is %2, not a regular file; it is left as it is")
            .arg(shownName(target.path), kindName(target.kind));
    }
    return std::nullopt;
}

QString driveNotAvailable() {
    return QCoreApplication::translate("velmora::Files", "the drive is not available");
}

QString changedWhileWriting(const QString& path) {
    return QCoreApplication::translate(
               "velmora::Files", "%1 was replaced by something else while it was being written")
        .arg(shownName(path));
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
    return replaceNativeFileUnlessStopped(
        requested, [&chunks]() -> std::optional<QByteArrayView> { return chunks(); });
}

namespace {

// Whether a replaced file's mode goes over to the new one: a test or results file keeps the
// rights its user gave it; a report is the user's own new file, with the rights their umask
// gives, whatever stood at its name.
enum class OldMode { Kept, Dropped };

WriteOutcome replaceWith(const WriteTarget& target, const StoppableChunkSource& chunks,
                         OldMode oldMode) {
    const WriteSignalHold held;
    if (const auto why = refusalOf(target)) return failure(*why);
    if (!target.held.isHeld()) return failure(systemError(ENOENT));
    const QString stem = cutToFileNameBytes(QFileInfo(target.path).fileName(),
                                            FileNameMaxBytes - TemporarySuffixBytes);
    removeLeftovers(target.held, stem);

    QByteArray tempName;
    QString reason;
    const int fd = openTemporary(target, stem, &tempName, &reason);
    if (fd < 0) return failure(reason);
    // The disk is set to work on each few MiB written while the next are made, so that the
    // sync at the end has little left to wait for; only that sync's word counts.
    DiskStarter disk(fd);
    constexpr off_t StartWritingEvery = 4 << 20;
    auto abandon = [&](const QString& why, bool open = true) {
        disk.finish();
        if (open) ::close(fd);
        ::unlinkat(target.held.fd(), tempName.constData(), 0);
        return failure(why);
    };
    if (target.kind == WriteTarget::Kind::Regular && oldMode == OldMode::Kept) {
        ::fchmod(fd, target.mode & 0777);
    }
    off_t written = 0, handedOn = 0;
    for (;;) {
        const std::optional<QByteArrayView> piece = chunks();
        if (!piece)
            return abandon(QCoreApplication::translate("velmora::Files",
                                                       "the bytes to write could not be made"));
        if (piece->isEmpty()) break;
        if (!writeAll(fd, *piece, &reason)) return abandon(reason);
        written += off_t(piece->size());
        if (written - handedOn >= StartWritingEvery) {
            disk.startUpTo(written);
            handedOn = written;
        }
    }
    disk.finish();
    if (!syncToDisk(fd, &reason)) return abandon(reason);
    if (!closeChecked(fd, &reason)) return abandon(reason, false);

    // The old file's place: still what was found there (a link put there since is replaced
    // itself, never written through).
    const int at = target.held.fd();
    if (target.kind == WriteTarget::Kind::Regular) {
        const int old = ::openat(at, target.name.constData(), O_PATH | OpenFlags);
        const bool same = old >= 0 && isTargetOpened(old, target);
        if (old >= 0) ::close(old);
        if (!same) return abandon(changedWhileWriting(target.path), false);
    }
    if (::renameat(at, tempName.constData(), at, target.name.constData()) != 0) {
        return abandon(systemError(errno), false);
    }
    syncFolder(target.held);
    return {true, {}};
}

}  // namespace

WriteOutcome replaceNativeFileUnlessStopped(const QString& requested,
                                            const StoppableChunkSource& chunks) {
    return replaceWith(resolveWriteTarget(requested), chunks, OldMode::Kept);
}

namespace {

// An append's open file, locked.
struct Appending {
    int fd = -1;
    WriteTarget target;
    bool created = false;  // made by this append
    bool readable = false;
};

// Gives up a file this append made and could not fill, so no empty file stays behind;
// unless another program has written to it meanwhile.
void dropIfMadeEmpty(const Appending& a) {
    struct stat st {};
    if (a.created && ::fstat(a.fd, &st) == 0 && st.st_size == 0 && isStillNamed(a.fd, a.target)) {
        ::unlinkat(a.target.held.fd(), a.target.name.constData(), 0);
    }
}

// Opens the regular file the path leads to for appending, making it when missing, and takes
// its lock, waiting at most `waitMs` for another program's. Nothing, with the reason, when it
// may not or cannot be opened or locked.
std::optional<QString> openLocked(const QString& requested, Appending& a, int waitMs) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        a.target = resolveWriteTarget(requested);
        const WriteTarget& target = a.target;
        if (const auto why = refusalOf(target)) return why;
        if (!target.held.isHeld()) return systemError(ENOENT);
        const char* name = target.name.constData();
        // Append mode also for a file made here: another program may take the lock first
        // and add its bytes before this one writes. Read access, where given, tells how the
        // file ends.
        auto openAs = [&](int access) {
            a.fd = ::openat(target.held.fd(), name,
                            access | O_APPEND | O_CREAT | O_EXCL | OpenFlags, 0666);
            a.created = a.fd >= 0;
            // Only the file that was found and passed the rules of shared folders is opened
            // as it stands; one put at the name since is looked at again first.
            if (a.fd < 0 && errno == EEXIST && target.kind == WriteTarget::Kind::Regular)
                a.fd = ::openat(target.held.fd(), name, access | O_APPEND | OpenFlags);
            a.readable = a.fd >= 0 && access == O_RDWR;
        };
        openAs(O_RDWR);
        if (a.fd < 0 && (errno == EACCES || errno == EPERM)) openAs(O_WRONLY);
        if (a.fd < 0) {
            // A link or another file put in place since it was looked at: look again.
            if (errno == ELOOP || errno == ENOENT || errno == ENXIO || errno == EEXIST) continue;
            return whyNotOpened(errno, target.path, target.folder);
        }
        const bool same = isTargetOpened(a.fd, a.created ? WriteTarget{} : target);
        if (same) {
            ::fcntl(a.fd, F_SETFL, ::fcntl(a.fd, F_GETFL) & ~O_NONBLOCK);
            if (const int error = filelock::acquire(a.fd, waitMs); error != 0) {
                dropIfMadeEmpty(a);
                ::close(a.fd);
                if (error != EWOULDBLOCK) {
                    return QCoreApplication::translate("velmora::Files",
                                                       "the file cannot be locked: %1")
                        .arg(systemError(error));
                }
                return QCoreApplication::translate(
                           "velmora::Files",
                           "another program kept the file in use for more than %1 seconds")
                    .arg(waitMs / 1000.0);
            }
            if (isStillNamed(a.fd, target)) return std::nullopt;
        }
        ::close(a.fd);  // replaced, or removed by a program whose first write failed: again
    }
    return QCoreApplication::translate(
        "velmora::Files", "the file kept being replaced or removed while it was opened");
}

// What goes before the bytes so that they begin on a line of their own: nothing when the
// file is empty or ends with a line end, a line feed after a carriage return, else CR LF.
QByteArrayView lineStart(const Appending& a, qint64 size) {
    char last = '\n';
    if (size == 0 || !a.readable || ::pread(a.fd, &last, 1, size - 1) != 1) return {};
    if (last == '\n') return {};
    if (last == '\r') return "\n";
    return "\r\n";
}

}  // namespace

WriteOutcome appendToNativeFile(const QString& requested, const QByteArray& bytes, int lockWaitMs) {
    const WriteSignalHold held;
    Appending a;
    if (const auto why = openLocked(requested, a, lockWaitMs)) return failure(*why);
    // Append mode puts the bytes at the end, wherever other programs left it; the lock keeps
    // them from moving it before this append is done.
    struct stat st {};
    ::fstat(a.fd, &st);
    const qint64 oldSize = st.st_size;
    QString reason;
    if (writeAll(a.fd, lineStart(a, oldSize), &reason) && writeAll(a.fd, bytes, &reason) &&
        syncToDisk(a.fd, &reason)) {
        // Every byte is on the disk: the append has worked whatever the close says, and a
        // failure told now would have the block added a second time. Closing also gives up
        // the lock.
        ::close(a.fd);
        return {true, {}};
    }
    // Cut short: the file goes back to what it was, so no half block stays in it. The lock is
    // held until then. A file made here that was still empty when the lock was taken holds
    // nothing another program wrote: it is removed, even when it cannot be emptied.
    if (a.created && oldSize == 0) {
        if (isStillNamed(a.fd, a.target)) {
            ::unlinkat(a.target.held.fd(), a.target.name.constData(), 0);
        }
    } else if (::ftruncate(a.fd, oldSize) == 0) {
        QString ignored;
        syncToDisk(a.fd, &ignored);
    }
    ::close(a.fd);
    return failure(reason);
}

bool namesStandardOutput(const QString& path) {
    struct stat named {};
    struct stat open {};
    return ::stat(native(path).constData(), &named) == 0 && ::fstat(1, &open) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

WriteOutcome writeReportFile(const QString& requested, const QByteArray& bytes) {
    return writeReportFile(requested, wholeBytes(bytes));
}

namespace {

// Every piece written into an open file or stream, in order, until the pieces end or stop.
bool writePieces(int fd, const StoppableChunkSource& chunks, QString* reason) {
    for (auto piece = chunks(); piece; piece = chunks()) {
        if (piece->isEmpty()) return true;
        if (!writeAll(fd, *piece, reason)) return false;
    }
    *reason = QStringLiteral("the writing was stopped before its end");
    return false;
}

}  // namespace

WriteOutcome writeReportFile(const QString& requested, const ChunkSource& chunks) {
    return writeReportFileUnlessStopped(
        requested, [&chunks]() -> std::optional<QByteArrayView> { return chunks(); });
}

WriteOutcome writeReportFileUnlessStopped(const QString& requested,
                                          const StoppableChunkSource& chunks) {
    // A reader that goes away, or the file-size limit, fails the write instead of ending the
    // program.
    const WriteSignalHold held;
    // Standard output (or error) named by its path, such as /dev/stdout: written into, at
    // where it stands, whatever it is.
    struct stat named {};
    if (::stat(native(requested).constData(), &named) == 0) {
        for (const int fd : {1, 2}) {
            struct stat open {};
            if (::fstat(fd, &open) == 0 && open.st_dev == named.st_dev &&
                open.st_ino == named.st_ino) {
                QString reason;
                if (!writePieces(fd, chunks, &reason)) return failure(reason);
                return {true, {}};
            }
        }
    }
    const WriteTarget target = resolveWriteTarget(requested);
    if (!target.refusal.isEmpty()) return failure(target.refusal);
    if (target.kind != WriteTarget::Kind::Fifo && target.kind != WriteTarget::Kind::CharDevice) {
        return replaceWith(target, chunks, OldMode::Dropped);
    }
    // A FIFO or a device is written into, never replaced. The open does not wait for a
    // reader; once open, the writes wait for it to take the bytes.
    const int fd = ::openat(target.held.fd(), target.name.constData(), O_WRONLY | OpenFlags);
    if (fd < 0) {
        if (errno == ENXIO) {
            return failure(QCoreApplication::translate("velmora::Files",
                                                       "no program is reading from the FIFO %1")
                               .arg(shownName(target.path)));
        }
        return failure(whyNotOpened(errno, target.path, target.folder));
    }
    QString reason;
    bool written = isTargetOpened(fd, target);
    if (!written) reason = changedWhileWriting(target.path);
    if (written) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        written = writePieces(fd, chunks, &reason);
    }
    if (!closeChecked(fd, &reason)) written = false;
    return written ? WriteOutcome{true, {}} : failure(reason);
}

WriteOutcome replaceFile(const DriveMap& drives, const QString& pathText, const QByteArray& bytes) {
    return replaceFile(drives, pathText, wholeBytes(bytes));
}

WriteOutcome replaceFile(const DriveMap& drives, const QString& pathText,
                         const ChunkSource& chunks) {
    const auto native = drives.nativePath(pathText);
    if (!native) return failure(driveNotAvailable());
    return replaceNativeFile(*native, chunks);
}

WriteOutcome replaceFileUnlessStopped(const DriveMap& drives, const QString& pathText,
                                      const StoppableChunkSource& chunks) {
    const auto native = drives.nativePath(pathText);
    if (!native) return failure(driveNotAvailable());
    return replaceNativeFileUnlessStopped(*native, chunks);
}

WriteOutcome appendToFile(const DriveMap& drives, const QString& pathText,
                          const QByteArray& bytes) {
    return appendToFile(drives, pathText, bytes, AppendLockWaitMs);
}

WriteOutcome appendToFile(const DriveMap& drives, const QString& pathText, const QByteArray& bytes,
                          int lockWaitMs) {
    const auto native = drives.nativePath(pathText);
    if (!native) return failure(driveNotAvailable());
    return appendToNativeFile(*native, bytes, lockWaitMs);
}

void ignoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace velmora
