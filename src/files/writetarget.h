// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/heldfolder.h"

#include <QByteArray>
#include <QString>

#include <vector>

#include <sys/types.h>

namespace velmora {

// What stands at the name a write was asked for, once the symbolic links on the way have been
// followed the way the kernel's protection of shared folders follows them, for every part of
// the path: a link is followed only when it belongs to this user, or to the owner of the
// folder holding it, or when that folder is not both sticky and writable by everyone (as /tmp
// is); a regular file or a FIFO at the name in such a folder is used on the same terms. So
// nothing another user planted in a shared folder leads a write elsewhere or takes it in,
// whether or not the system itself enforces that protection. The walk holds each folder open
// and looks up the next part relative to it, so what it found is what the write gets: a folder
// on the way swapped for a link after it was looked at cannot lead the write elsewhere.
struct WriteTarget {
    enum class Kind { Missing, Regular, Folder, Fifo, CharDevice, Other };
    // The real path the write goes to: its folder with every link worked out, and at its end
    // no link but what is to be written (or nothing yet).
    QString path;
    QString folder;
    // The folder reached, held open, and the last name in it, for the write's *at calls;
    // nothing held when a folder of the path is missing.
    HeldFolder held;
    QByteArray name;
    Kind kind = Kind::Missing;
    // Of what stands at `path`, when anything does.
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    // Why no write may go there (a link that may not be followed, another user's file or
    // FIFO, a loop of links); empty when the target was found.
    QString refusal;
    // Whether the refusal is of a link on the way (not of what stands at the name).
    bool linkRefused = false;
    // The other users whose links the walk followed (never this user).
    std::vector<uid_t> linkMakers;
};

// Follows the links of a real path as above. A folder of the path that is missing (or a file
// in its place) leaves the rest of the path as it was given, for the write to report.
WriteTarget resolveWriteTarget(const QString& path);

// Whether the open file is the one the target found: the same kind, and for a file that was
// there, the same file (device and inode), not one put in its place since.
bool isTargetOpened(int fd, const WriteTarget& target);
// Whether the open file is still the one at the target's name in its held folder.
bool isStillNamed(int fd, const WriteTarget& target);

// What the kind is called in messages: "a folder", "a FIFO", "a device" ...
QString kindName(WriteTarget::Kind kind);

}  // namespace velmora
