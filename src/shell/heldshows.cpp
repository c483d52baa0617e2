// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/heldshows.h"

#include "shell/pressqueue.h"

namespace velmora {

// Ties one counted hold to a scope, so early returns release it too.
HeldShows::HeldShows() {
    holdShows();
}

HeldShows::~HeldShows() {
    releaseShows();
}

}  // namespace velmora
