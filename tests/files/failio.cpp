// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into a program with LD_PRELOAD, makes the calls named in VELMORA_FAIL ("write",
// "ftruncate", "close", joined by commas) fail with EIO on regular files, as a failing disk
// or a network file system may: a close still closes the file, as the system's does. With
// "read-once", the first read of the file whose name ends in VELMORA_FAIL_NAME fails so, and
// the reads after it work: an error that passes.
#include <cerrno>
#include <cstdio>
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

// Whether the open file's name ends in VELMORA_FAIL_NAME.
bool named(int fd) {
    const char* name = std::getenv("VELMORA_FAIL_NAME");
    char link[64];
    char path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, path, sizeof path - 1);
    if (!name || n <= 0) return false;
    path[n] = '\0';
    const size_t length = std::strlen(name);
    return size_t(n) >= length && std::strcmp(path + n - length, name) == 0;
}

bool readFailed = false;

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

extern "C" ssize_t read(int fd, void* bytes, size_t count) {
    if (!readFailed && failing("read-once", fd) && named(fd)) {
        readFailed = true;
        errno = EIO;
        return -1;
    }
    return real<ssize_t (*)(int, void*, size_t)>("read")(fd, bytes, count);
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
