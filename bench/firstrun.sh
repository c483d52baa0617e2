#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# First runs, each in a fresh process: the one-run variants of the combine and its yardsticks
# and the combine's memory, so that no earlier run warms the heap, the fonts or the caches of
# the process. Run by hand:
#   bash bench/firstrun.sh [BUILD_FOLDER]
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bench="${1:-$here/build}/bench/velmora_bench"
if [ ! -x "$bench" ]; then
    echo "$bench is missing; build it first: cmake --build build --target velmora_bench" >&2
    exit 2
fi
echo "$(nproc) cores, load$(uptime | sed 's/.*load average//')"
for filter in 'BM_CombineTests/1000/iterations:1/' 'BM_CopySyncRenameYardstick/1000/iterations:1/' \
    'BM_CopyNoSyncYardstick/1000/iterations:1/' 'BM_CombineMemory'; do
    "$bench" --benchmark_filter="^$filter" 2>/dev/null | grep '^BM_'
done
