#!/usr/bin/env bash
# Sets up, builds, and then runs the program or its tests.
#   bash scripts/dev.sh run    install what is missing, build, start velmora
#   bash scripts/dev.sh test   install what is missing, build, run the whole test suite:
#                              first the sanitizer build and the bounded fuzz runs
#                              (scripts/hostile.sh; VELMORA_SKIP_HOSTILE=1 leaves them out),
#                              then every test, ending with CTest's summary
#                              VELMORA_JOBS sets how many jobs build and test at once (all cores)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELMORA_BUILD_DIR:-$here/build}"

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-comic-neue
    clang libclang-rt-14-dev
    xvfb xdotool x11-utils imagemagick time
    appstream desktop-file-utils lintian help2man dpkg-dev fakeroot file
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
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

configure_and_build() {
    if [ ! -f "$build/build.ninja" ]; then
        cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
    cmake --build "$build" --parallel "${VELMORA_JOBS:-$(nproc)}"
}

case "${1:-}" in
    run)
        install_missing
        configure_and_build
        exec "$build/src/velmora"
        ;;
    test)
        install_missing
        configure_and_build
        if [ "${VELMORA_SKIP_HOSTILE:-0}" != 1 ]; then
            bash "$here/scripts/hostile.sh"
        fi
        cd "$build"
        ctest --output-on-failure --parallel "${VELMORA_JOBS:-$(nproc)}"
        ;;
    *)
        echo "usage: bash scripts/dev.sh run|test" >&2
        exit 2
        ;;
esac
