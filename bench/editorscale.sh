#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The test editor on tests of growing size, each in a fresh process on the offscreen platform
# (bench/editorscale.cpp): the memory after opening and after 30 edits with their live checks,
# opening against the program's loader on the same file and Ctrl+S against the safe write of
# the same bytes, paired in each round; medians over the rounds. One size runs at a time, as a
# million questions take some hundreds of MiB. Prints a line per size and the load.
#
#   bash bench/editorscale.sh BUILD [ROUNDS [QUESTIONS...]]   (defaults: 5 rounds, 10k 100k 1M)
set -euo pipefail

build=${1:?usage: editorscale.sh BUILD [ROUNDS [QUESTIONS...]]}
rounds=${2:-5}
shift $(($# < 2 ? $# : 2))
sizes=("${@:-10000 100000 1000000}")
read -r -a sizes <<<"${sizes[*]}"
driver=$(realpath "$build/bench/velmora_editorscale")

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-9s %9s %9s %7s %9s %9s %9s %7s %9s %9s %7s\n' questions open_MiB edits_MiB edits_x \
    peak_MiB open_ms loader_ms open_x save_ms write_ms save_x
for n in "${sizes[@]}"; do
    out=$("$driver" "$n" "$rounds" 2>/dev/null)
    get() { awk -v k="$1" '$1 == k {print $2}' <<<"$out"; }
    printf '%-9s %9s %9s %7s %9s %9s %9s %7s %9s %9s %7s\n' "$n" "$(get open_MiB)" \
        "$(get edits_MiB)" "$(get edits_ratio)" "$(get peak_MiB)" "$(get open_ms)" \
        "$(get loader_ms)" "$(get open_ratio)" "$(get save_ms)" "$(get write_ms)" \
        "$(get save_ratio)"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
