// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/drivemap.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

namespace velmora {

// What became of a write: the file is complete, or nothing changed and `reason` says why.
struct WriteOutcome {
    bool ok = false;
    QString reason;
};

// Replaces the file at a real path with the bytes, all or nothing. The bytes go into a new
// temporary file beside it (the name, cut to leave room, a dot and six letters or digits),
// every byte is checked to have been written and synced to the disk, and only then does the
// temporary file take the old one's place. A failure at any point leaves the old file (or no
// file) as it was and says why. Temporary files of the same name that a save killed before
// its end left behind, older than this run of the program, are removed.
WriteOutcome replaceNativeFile(const QString& path, const QByteArray& bytes);
// Gives the bytes of a file a piece at a time: each call the next piece, an empty one at the
// end. A piece stays valid until the next call.
using ChunkSource = std::function<QByteArrayView()>;
// The same replacement with the bytes given in pieces, so that a large file is never held
// whole: each piece is written into the temporary file as it comes, with every guarantee
// above.
WriteOutcome replaceNativeFile(const QString& path, const ChunkSource& chunks);
// Adds the bytes at the end of the file at a real path, creating it when missing: one write
// in append mode, synced to the disk, under an exclusive lock on the file itself, so
// that programs appending to one file at the same time each add their bytes whole. A failure
// takes the file back to its old size (or removes the file it made) and says why.
WriteOutcome appendToNativeFile(const QString& path, const QByteArray& bytes);

// The same two writes for a path text such as "c:\Test\Results\x.csv".
WriteOutcome replaceFile(const DriveMap& drives, const QString& pathText, const QByteArray& bytes);
WriteOutcome replaceFile(const DriveMap& drives, const QString& pathText,
                         const ChunkSource& chunks);
WriteOutcome appendToFile(const DriveMap& drives, const QString& pathText, const QByteArray& bytes);

// Makes a write past the file-size limit (ulimit -f) fail with an error that the writes above
// report, instead of ending the program at once by the signal SIGXFSZ.
void ignoreFileSizeSignal();

}  // namespace velmora
