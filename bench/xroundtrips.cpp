// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark program exports these three functions of libxcb (it is linked with its
// symbols exported), so that libxcb's own calls of them, and those of Xlib and Qt, come here
// first; each counts and passes the call on to libxcb's.
#include "xroundtrips.h"

#include <QGuiApplication>

#include <dlfcn.h>

#include <atomic>

namespace {

std::atomic<std::int64_t> waits{0};

template <typename F>
F next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

struct xcb_connection_t;
struct xcb_generic_error_t;
struct xcb_void_cookie_t {
    unsigned int sequence;
};

__attribute__((visibility("default"))) void* xcb_wait_for_reply(xcb_connection_t* c,
                                                                unsigned int request,
                                                                xcb_generic_error_t** e) {
    static const auto real =
        next<void* (*)(xcb_connection_t*, unsigned int, xcb_generic_error_t**)>(
            "xcb_wait_for_reply");
    ++waits;
    return real(c, request, e);
}

__attribute__((visibility("default"))) void* xcb_wait_for_reply64(xcb_connection_t* c,
                                                                  std::uint64_t request,
                                                                  xcb_generic_error_t** e) {
    static const auto real =
        next<void* (*)(xcb_connection_t*, std::uint64_t, xcb_generic_error_t**)>(
            "xcb_wait_for_reply64");
    ++waits;
    return real(c, request, e);
}

__attribute__((visibility("default"))) xcb_generic_error_t* xcb_request_check(
    xcb_connection_t* c, xcb_void_cookie_t cookie) {
    static const auto real =
        next<xcb_generic_error_t* (*)(xcb_connection_t*, xcb_void_cookie_t)>("xcb_request_check");
    ++waits;
    return real(c, cookie);
}

}  // extern "C"

namespace velmora {

std::int64_t xRoundTrips() {
    return waits.load();
}

bool onX() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

}  // namespace velmora
