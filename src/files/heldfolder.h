// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

namespace velmora {

// A folder held open (a descriptor that only names it, O_PATH), so that what is opened, made,
// renamed or removed relative to it stays in that very folder, whatever is done to the names
// on the path meanwhile. Copies share the one descriptor, closed with the last of them.
class HeldFolder {
public:
    HeldFolder() = default;
    // Takes over an open descriptor of a folder; -1 holds nothing.
    explicit HeldFolder(int fd);
    // The file system's root, held.
    static HeldFolder root();

    bool isHeld() const { return fd_ != nullptr; }
    // The descriptor, for the *at calls; -1 when nothing is held.
    int fd() const { return fd_ ? *fd_ : -1; }

private:
    std::shared_ptr<const int> fd_;
};

}  // namespace velmora
