// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/writesignalhold.h"

#include <cerrno>
#include <ctime>

#include <pthread.h>

namespace velmora {

namespace {

// Blocks the signals a failed write can raise while an object lives, then discards those that came
// meanwhile. The constructor notes the mask and the waiting signals, and the destructor needs
// both, on the same thread.
constexpr int Held[] = {SIGPIPE, SIGXFSZ};

sigset_t heldSignals() {
    sigset_t s;
    sigemptyset(&s);
    for (const int signal : Held) sigaddset(&s, signal);
    return s;
}

sigset_t waiting() {
    sigset_t s;
    sigemptyset(&s);
    sigpending(&s);
    return s;
}

}  // namespace

WriteSignalHold::WriteSignalHold() {
    const sigset_t held = heldSignals();
    pthread_sigmask(SIG_BLOCK, &held, &before_);
    waitingBefore_ = waiting();
}

WriteSignalHold::~WriteSignalHold() {
    // A signal a failed write raised is this thread's own: taken off at once, without waiting.
    const int saved = errno;
    const sigset_t now = waiting();
    for (const int signal : Held) {
        // A signal that waited before is left alone: a second one of its kind merges with it, so
        // the two cannot be told apart.
        if (sigismember(&waitingBefore_, signal) == 1 || sigismember(&now, signal) != 1) continue;
        sigset_t one;
        sigemptyset(&one);
        sigaddset(&one, signal);
        const timespec noWait{};
        int taken = 0;
        do {
            taken = sigtimedwait(&one, nullptr, &noWait);
        } while (taken < 0 && errno == EINTR);
    }
    errno = saved;
    // Must come last, since a signal still waiting is delivered once it is unblocked.
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

}  // namespace velmora
