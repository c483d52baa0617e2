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
results_runs="${VELMORA_FUZZ_RESULTS_RUNS:-20000}"
moodle_runs="${VELMORA_FUZZ_MOODLE_RUNS:-3000}"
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
    local target="$1" seeds="$2" runs="$3" cap="$4" from="${5:-$seed}" name="${6:-$1}"
    local scratch
    scratch="$(mktemp -d "$build/fuzz/corpus-$name.XXXXXX")"
    echo "hostile: fuzzing $target for $runs runs from seed $from (at most $cap s)"
    local status=0
    (
        export QT_QPA_PLATFORM=offscreen
        # shellcheck source=/dev/null
        source "$build/sanitizerenv.sh"
        exec "$build/fuzz/$target" -seed="$from" -runs="$runs" -max_total_time="$cap" -timeout=10 \
        -dict="$here/fuzz/testfile.dict" -artifact_prefix="$artifacts/$name-" \
        -print_final_stats=1 "$scratch" "$seeds"
    ) >"$build/fuzz/$name.log" 2>&1 || status=$?
    rm -rf "$scratch"
    echo "$status" >"$build/fuzz/$name.status"
}

fuzzed() {
    local name="$1" status
    status="$(cat "$build/fuzz/$name.status" 2>/dev/null || echo missing)"
    echo "hostile: $name:"
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$build/fuzz/$name.log" || true
    if [ "$status" != 0 ]; then
        echo "hostile: $name failed (exit $status); its log: $build/fuzz/$name.log" >&2
        grep -E 'ERROR|runtime error|property failed|Test unit written' "$build/fuzz/$name.log" >&2 || true
        return 1
    fi
}

# Each fuzz process runs on one core, bounded by its number of runs, so they run beside the
# sanitizer test suite instead of after it. The reader's runs, the most, are shared by two
# processes, from the seed and the one after it, so that neither outlasts the suite.
rm -f "$build"/fuzz/*.status
half=$(((reader_runs + 1) / 2))
fuzz reader_fuzz "$here/fuzz/corpus/reader" "$half" 120 "$seed" reader_fuzz &
fuzz reader_fuzz "$here/fuzz/corpus/reader" "$((reader_runs - half))" 120 "$((seed + 1))" \
    reader_fuzz_2 &
fuzz loader_fuzz "$here/fuzz/corpus/loader" "$loader_runs" 120 &
fuzz convert_fuzz "$here/fuzz/corpus/convert" "$convert_runs" 120 &
fuzz results_fuzz "$here/fuzz/corpus/results" "$results_runs" 120 &
fuzz moodle_fuzz "$here/fuzz/corpus/moodle" "$moodle_runs" 120 &

echo "hostile: the test suite under the sanitizers"
tests=0
(cd "$build" && ctest --output-on-failure --parallel "${VELMORA_JOBS:-$(nproc)}") || tests=$?
wait
failed=0
for name in reader_fuzz reader_fuzz_2 loader_fuzz convert_fuzz results_fuzz moodle_fuzz; do fuzzed "$name" || failed=1; done
if [ "$tests" -ne 0 ] || [ "$failed" -ne 0 ]; then
    echo "hostile: failed" >&2
    exit 1
fi
echo "hostile: all passed"
