// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/heldfolder.h"

#include <fcntl.h>
#include <unistd.h>

namespace velmora {

// Ties the descriptor to a shared pointer whose deleter closes it.
HeldFolder::HeldFolder(int fd) {
    if (fd < 0) return;
    fd_ = std::shared_ptr<const int>(new int(fd), [](const int* held) {
        ::close(*held);
        delete held;
    });
}

HeldFolder HeldFolder::root() {
    // A failed open gives -1, so the result holds nothing.
    return HeldFolder(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
}

}  // namespace velmora
