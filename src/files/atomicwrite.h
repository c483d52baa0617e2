// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/drivemap.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

namespace velmora {

// What became of a write: the file is complete, or nothing changed and `reason` says why.
struct WriteOutcome {
    bool ok = false;
    QString reason;
};

// Where every write below goes: a symbolic link anywhere on the path is followed, and a file
// or FIFO at the name used, only as the kernel's protection of shared folders would allow it
// (see writetarget.h), otherwise the write is refused with what was planted named; every open
// is made without following a link at the last step and without waiting on a FIFO, and the
// file opened is checked to be the one meant. A report replacing a file never takes its mode.

// Replaces the regular file at a real path with the bytes, all or nothing. The bytes go into a
// new temporary file beside it, made for this save alone and marked as the program's own (the
// name, cut to leave room, then ".velmora~" and six letters or digits); every byte is checked
// to have been written and synced to the disk, and only then does the temporary file take the
// old one's place. A failure at any point leaves the old file (or no file) as it was and says
// why, in the system's own words where the system refused. Anything at the name that is not a
// regular file (a FIFO, a device) is refused and left as it is. Marked temporary files of the
// same name that a save killed before its end left behind, unchanged since before this run
// of the program and for some minutes, are removed; no other file ever is.
WriteOutcome replaceNativeFile(const QString& path, const QByteArray& bytes);
// Gives the bytes of a file a piece at a time: each call the next piece, an empty one at the
// end. A piece stays valid until the next call.
using ChunkSource = std::function<QByteArrayView()>;
// The same replacement with the bytes given in pieces, so that a large file is never held
// whole: each piece is written into the temporary file as it comes, with every guarantee
// above.
WriteOutcome replaceNativeFile(const QString& path, const ChunkSource& chunks);
// Gives pieces as a ChunkSource does, or no piece at all when the bytes cannot be made after
// all: the replacement then stops, changes nothing and fails.
using StoppableChunkSource = std::function<std::optional<QByteArrayView>()>;
WriteOutcome replaceNativeFileUnlessStopped(const QString& path,
                                            const StoppableChunkSource& chunks);
// Adds the bytes at the end of the regular file at a real path, creating it when missing, on
// a line of their own: a file whose last line has no line end gets one first. One write in
// append mode, synced to the disk, under an exclusive lock on the file itself, so that
// programs appending to one file at the same time each add their bytes whole; only a lock
// held by another program is waited for, `lockWaitMs`. Once the bytes are synced the append
// has worked, whatever closing the file then says. A failure takes the file back to what it
// was (or removes the file it made) and says why. Anything at the name that is not a regular
// file is refused.
inline constexpr int AppendLockWaitMs = 5000;
WriteOutcome appendToNativeFile(const QString& path, const QByteArray& bytes,
                                int lockWaitMs = AppendLockWaitMs);
// Writes a report the user named: into a FIFO, a device or the program's own standard output
// (or error) as a stream, never replacing it, and without waiting for a FIFO that nobody
// reads; a regular file, or a name where nothing stands, is replaced as above. A reader that
// goes away before the end fails the write with the system's "Broken pipe".
WriteOutcome writeReportFile(const QString& path, const QByteArray& bytes);
// The same with the bytes given in pieces, each written as it comes, so that a large report is
// never held whole.
WriteOutcome writeReportFile(const QString& path, const ChunkSource& chunks);
// The same with pieces that may stop: a file is then left as it was (or not made), while a
// FIFO, a device or standard output keeps what was written into it before the stop.
WriteOutcome writeReportFileUnlessStopped(const QString& path, const StoppableChunkSource& chunks);
// True when the path names this program's own standard output, as /dev/stdout does, so that
// a tool writing a report there keeps its other words off it.
bool namesStandardOutput(const QString& path);

// None of these writes ends the program by a signal, whatever the program does with them: a
// pipe whose reader has gone fails with "Broken pipe", a write past the file-size limit with
// "File too large" (see writesignalhold.h).

// The same two writes for a path text such as "c:\Test\Results\x.csv".
WriteOutcome replaceFile(const DriveMap& drives, const QString& pathText, const QByteArray& bytes);
WriteOutcome replaceFile(const DriveMap& drives, const QString& pathText,
                         const ChunkSource& chunks);
WriteOutcome replaceFileUnlessStopped(const DriveMap& drives, const QString& pathText,
                                      const StoppableChunkSource& chunks);
WriteOutcome appendToFile(const DriveMap& drives, const QString& pathText, const QByteArray& bytes);
// The same, waiting at most `lockWaitMs` for a lock another program holds on the file.
WriteOutcome appendToFile(const DriveMap& drives, const QString& pathText, const QByteArray& bytes,
                          int lockWaitMs);

// Makes a write past the file-size limit (ulimit -f) fail with an error that the writes above
// report, instead of ending the program at once by the signal SIGXFSZ.
void ignoreFileSizeSignal();

}  // namespace velmora
