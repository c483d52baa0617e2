// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/pipesignalhold.h"

#include <cerrno>
#include <ctime>

#include <pthread.h>

namespace velmora {

namespace {

sigset_t pipeSignal() {
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, SIGPIPE);
    return s;
}

bool pipeSignalWaiting() {
    sigset_t waiting;
    sigemptyset(&waiting);
    return sigpending(&waiting) == 0 && sigismember(&waiting, SIGPIPE) == 1;
}

}  // namespace

PipeSignalHold::PipeSignalHold() {
    const sigset_t pipe = pipeSignal();
    pthread_sigmask(SIG_BLOCK, &pipe, &before_);
    waitingBefore_ = pipeSignalWaiting();
}

PipeSignalHold::~PipeSignalHold() {
    // The signal a failed write raised is this thread's own: taken off at once, without waiting.
    if (!waitingBefore_ && pipeSignalWaiting()) {
        const sigset_t pipe = pipeSignal();
        const timespec now{};
        const int saved = errno;
        int taken = 0;
        do {
            taken = sigtimedwait(&pipe, nullptr, &now);
        } while (taken < 0 && errno == EINTR);
        errno = saved;
    }
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

}  // namespace velmora
