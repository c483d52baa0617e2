// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into a program with LD_PRELOAD, makes the calls named in VELMORA_FAIL ("write",
// "ftruncate", "close", joined by commas) fail with EIO on regular files, as a failing disk
// or a network file system may: a close still closes the file, as the system's does.
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool failing(const char* call, int fd) {
    const char* calls = std::getenv("VELMORA_FAIL");
    struct stat st {};
    return calls && std::strstr(calls, call) && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

template <typename F>
F real(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" ssize_t write(int fd, const void* bytes, size_t count) {
    if (failing("write", fd)) {
        errno = EIO;
        return -1;
    }
    return real<ssize_t (*)(int, const void*, size_t)>("write")(fd, bytes, count);
}

extern "C" int ftruncate(int fd, off_t size) {
    if (failing("ftruncate", fd)) {
        errno = EIO;
        return -1;
    }
    return real<int (*)(int, off_t)>("ftruncate")(fd, size);
}

extern "C" int close(int fd) {
    const bool fail = failing("close", fd);
    const int closed = real<int (*)(int)>("close")(fd);
    if (fail && closed == 0) {
        errno = EIO;
        return -1;
    }
    return closed;
}
