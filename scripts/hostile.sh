#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Hostile-input checks: the whole test suite built with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, then each fuzz target fuzzed from its seed corpus for a bounded
# number of runs. Fails on any test failure, sanitizer report, crash, hang or leak.
#   bash scripts/hostile.sh
# Builds into build-hostile/ (VELMORA_HOSTILE_BUILD_DIR to change), rebuilding only what changed.
# Warnings are errors. Needs clang and its runtime (libclang-rt-N-dev for clang N), which
# `bash scripts/dev.sh test` installs.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELMORA_HOSTILE_BUILD_DIR:-$here/build-hostile}"
reader_runs="${VELMORA_FUZZ_READER_RUNS:-20000}"
loader_runs="${VELMORA_FUZZ_LOADER_RUNS:-3000}"
convert_runs="${VELMORA_FUZZ_CONVERT_RUNS:-3000}"
# A fixed seed makes a run repeatable, so the test command gives the same answer on every
# machine; set another seed to explore further.
seed="${VELMORA_FUZZ_SEED:-1}"

if ! command -v clang++ >/dev/null; then
    echo "hostile: clang++ is missing; bash scripts/dev.sh test installs it" >&2
    exit 1
fi

# Configured again only when the folder lacks warnings as errors (a fresh folder, or an
# older one).
if [ ! -f "$build/build.ninja" ] ||
    ! grep -q '^VELMORA_WERROR:BOOL=ON$' "$build/CMakeCache.txt" 2>/dev/null; then
    CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVELMORA_SANITIZE=ON -DVELMORA_FUZZ=ON -DVELMORA_WERROR=ON
fi
cmake --build "$build" --parallel "${VELMORA_JOBS:-$(nproc)}"

artifacts="$build/fuzz/artifacts"
mkdir -p "$artifacts"

# Fuzzes one target for a bounded number of runs, in the sanitizer settings the tests get from
# CTest: new inputs go to a scratch corpus, never into the seeds in the tree; its log and exit
# status go into the build folder, and `fuzzed` then tells how it went.
fuzz() {
    local target="$1" seeds="$2" runs="$3" cap="$4"
    local scratch
    scratch="$(mktemp -d "$build/fuzz/corpus-$target.XXXXXX")"
    echo "hostile: fuzzing $target for $runs runs from seed $seed (at most $cap s)"
    local status=0
    (
        export QT_QPA_PLATFORM=offscreen
        # shellcheck source=/dev/null
        source "$build/sanitizerenv.sh"
        exec "$build/fuzz/$target" -seed="$seed" -runs="$runs" -max_total_time="$cap" -timeout=10 \
        -dict="$here/fuzz/testfile.dict" -artifact_prefix="$artifacts/$target-" \
        -print_final_stats=1 "$scratch" "$seeds"
    ) >"$build/fuzz/$target.log" 2>&1 || status=$?
    rm -rf "$scratch"
    echo "$status" >"$build/fuzz/$target.status"
}

fuzzed() {
    local target="$1" status
    status="$(cat "$build/fuzz/$target.status" 2>/dev/null || echo missing)"
    echo "hostile: $target:"
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$build/fuzz/$target.log" || true
    if [ "$status" != 0 ]; then
        echo "hostile: $target failed (exit $status); its log: $build/fuzz/$target.log" >&2
        grep -E 'ERROR|runtime error|property failed|Test unit written' "$build/fuzz/$target.log" >&2 || true
        return 1
    fi
}

# Each fuzz target is one process on one core, bounded by its number of runs, so the three run
# beside the sanitizer test suite instead of after it: the same inputs, in less time.
rm -f "$build"/fuzz/*.status
fuzz reader_fuzz "$here/fuzz/corpus/reader" "$reader_runs" 120 &
fuzz loader_fuzz "$here/fuzz/corpus/loader" "$loader_runs" 120 &
fuzz convert_fuzz "$here/fuzz/corpus/convert" "$convert_runs" 120 &

echo "hostile: the test suite under the sanitizers"
tests=0
(cd "$build" && ctest --output-on-failure --parallel "${VELMORA_JOBS:-$(nproc)}") || tests=$?
wait
failed=0
for target in reader_fuzz loader_fuzz convert_fuzz; do fuzzed "$target" || failed=1; done
if [ "$tests" -ne 0 ] || [ "$failed" -ne 0 ]; then
    echo "hostile: failed" >&2
    exit 1
fi
echo "hostile: all passed"
