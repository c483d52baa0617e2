#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds, and then runs the program or its tests.
#   bash scripts/dev.sh run    install what building and running need, build, start velmora
#   bash scripts/dev.sh test   install that and the test tools, build everything with warnings
#                              as errors, run the whole test suite:
#                              first the reader's and the checker's tests without SSE2
#                              (scripts/scalar.sh), the sanitizer build and the bounded fuzz
#                              runs (scripts/hostile.sh; VELMORA_SKIP_HOSTILE=1 leaves them
#                              out), then every test, ending with CTest's summary
#                              VELMORA_JOBS sets how many jobs build and test at once (all cores)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELMORA_BUILD_DIR:-$here/build}"

# What building and running the program needs: `run` installs only these. Qt's translation
# tools compile the windows' translations, Qt's own catalogues translate its dialogs, and the
# Noto fonts have the letters of scripts such as Arabic that the windows' fonts lack.
packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev libgumbo-dev libcmark-dev
    qt6-charts-dev libqt6opengl6-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-noto-core
    fonts-comic-neue help2man
)
# What `test` adds: the test and benchmark libraries, clang for the sanitizer build (its
# runtime is found from its version, below), the format checker, and the tools of the
# real-window test and the start-up benchmark, the accessibility bus with its reader for the
# screen-reader test with the real screen reader (Orca, speech-dispatcher speaking through
# libao's null device), the browser and PDF tools of the printed report's test, xmllint for
# the Moodle XML that the converter writes, groff for checking the manual pages, and Qt's GTK
# theme, under whose dark variant the windows must keep their contrast.
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang clang-format
    xvfb xdotool x11-utils imagemagick time xclip
    dbus-daemon at-spi2-core python3-pyatspi
    orca speech-dispatcher speech-dispatcher-audio-plugins libao4
    appstream desktop-file-utils lintian dpkg-dev fakeroot file
    chromium poppler-utils
    libxml2-utils groff-base
    qt6-gtk-platformtheme
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs those of the given packages that are not installed yet.
install_missing() {
    local missing=()
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# The sanitizer and fuzzer runtime of the installed clang, named by its major version
# (libclang-rt-14-dev for Debian 12's clang 14).
clang_runtime_package() {
    local major
    major="$(clang --version | sed -n 's/.*clang version \([0-9][0-9]*\).*/\1/p' | head -n 1)"
    if [ -z "$major" ]; then
        echo "cannot tell the version of clang from: $(clang --version | head -n 1)" >&2
        exit 1
    fi
    echo "libclang-rt-$major-dev"
}

# The value of a cache entry of the build folder; empty when it is not configured.
cached() {
    sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt" 2>/dev/null || true
}

jobs="${VELMORA_JOBS:-$(nproc)}"

# The program, its command-line tools and their manual pages, ready for `cmake --install`.
# A fresh folder is configured without the tests and benchmarks;
# the cache of a folder that the test command configured is left as it is, so that neither
# command rebuilds what the other has built.
build_for_run() {
    if [ ! -f "$build/build.ninja" ]; then
        cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DBUILD_TESTING=OFF -DVELMORA_BUILD_BENCHMARKS=OFF
    fi
    cmake --build "$build" --parallel "$jobs"
}

# Everything, with warnings as errors; configured again only when the folder lacks one of
# these settings (a fresh folder, or one that `run` configured).
build_for_test() {
    if [ ! -f "$build/build.ninja" ] || [ "$(cached BUILD_TESTING)" != ON ] ||
        [ "$(cached VELMORA_BUILD_BENCHMARKS)" != ON ] || [ "$(cached VELMORA_WERROR)" != ON ]; then
        cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DBUILD_TESTING=ON -DVELMORA_BUILD_BENCHMARKS=ON -DVELMORA_WERROR=ON
    fi
    cmake --build "$build" --parallel "$jobs"
}

case "${1:-}" in
    run)
        install_missing "${packages[@]}"
        build_for_run
        exec "$build/src/velmora"
        ;;
    test)
        install_missing "${packages[@]}" "${test_packages[@]}"
        runtime="$(clang_runtime_package)"
        install_missing "$runtime"
        build_for_test
        bash "$here/scripts/scalar.sh"
        if [ "${VELMORA_SKIP_HOSTILE:-0}" != 1 ]; then
            bash "$here/scripts/hostile.sh"
        fi
        cd "$build"
        ctest --output-on-failure --parallel "$jobs"
        ;;
    *)
        echo "usage: bash scripts/dev.sh run|test" >&2
        exit 2
        ;;
esac
