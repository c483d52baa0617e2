// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace velmora {

// Names in the file system are bytes, as a rule UTF-8. A name that is not valid UTF-8 (copied
// from an older system, say) is held in a QString with each byte that cannot be decoded as
// one code unit U+DC00 + byte, a lone surrogate that decoded text never holds, so the name
// goes back to its exact bytes and the file can still be opened.
QString decodeNativeName(QByteArrayView bytes);
QByteArray encodeNativeName(QStringView name);
// The name as a user sees it: each byte that cannot be decoded shown as U+FFFD.
QString shownName(const QString& name);
// Whether the name holds a byte that cannot be decoded.
bool hasUndecodedBytes(QStringView name);

// The entries of a folder (a real path), read in one pass, links followed: its folders and its
// regular files; a device, a pipe or a dangling link is neither. "." and ".." are left out.
// Each list sorted without regard to letter case. Empty when the folder cannot be read.
struct FolderEntries {
    QStringList folders;
    QStringList files;
};
FolderEntries readFolderEntries(const QString& nativeFolder);

enum class EntryKind { Files, Folders };
// For tests only (defined in tests/seams): the names of one kind of those entries.
QStringList folderEntries(const QString& nativeFolder, EntryKind kind);

// The user's home folder: $HOME when set and not empty, else the one the user database gives
// for this user. Nothing when neither gives one; the program has no data tree then, and
// `noHomeFolderText` tells the user why.
std::optional<QString> homeFolder();
QString noHomeFolderText();

// Opens the regular file at a real path for reading, by its exact bytes. False for a folder,
// a device or pipe (which may never end) or a file that cannot be opened; the reason says why.
bool openForReading(QFile& file, const QString& nativePath, QString* reason);
// The same for the file `name` (its exact bytes) in the folder held open as `folder`, the
// descriptor the *at calls take, with `extraFlags` (O_NOFOLLOW, say) added to the open.
bool openForReadingAt(QFile& file, int folder, const QByteArray& name, int extraFlags,
                      QString* reason);

}  // namespace velmora
