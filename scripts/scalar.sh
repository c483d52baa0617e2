#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The reader's and the checker's tests built with the byte scans' SSE2 paths compiled out
# (VELMORA_SCALAR), so that the plain loops other processors run are kept right here too.
#   bash scripts/scalar.sh
# Builds into build-scalar/ (VELMORA_SCALAR_BUILD_DIR to change), rebuilding only what changed.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELMORA_SCALAR_BUILD_DIR:-$here/build-scalar}"
tests=(testfile/testfile_tests check/check_tests)

if [ ! -f "$build/build.ninja" ] ||
    ! grep -q '^VELMORA_SCALAR:BOOL=ON$' "$build/CMakeCache.txt" 2>/dev/null; then
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_SCALAR=ON \
        -DBUILD_TESTING=ON -DVELMORA_BUILD_BENCHMARKS=OFF -DVELMORA_WERROR=ON
fi
cmake --build "$build" --parallel "${VELMORA_JOBS:-$(nproc)}" --target "${tests[@]##*/}"

for t in "${tests[@]}"; do
    echo "scalar: ${t##*/} with the byte scans' SSE2 paths compiled out"
    QT_QPA_PLATFORM=offscreen "$build/tests/$t" --gtest_brief=1
done
