#!/usr/bin/env bash
# Start-up time and peak memory of Velmora, from starting it on the offscreen platform to its
# main window shown and painted, against a bare Qt window of the same size with one label,
# measured in the same run with GNU time. Run by hand:
#   bash bench/startup.sh [BUILD_FOLDER] [RUNS]
# BUILD_FOLDER defaults to build/, RUNS to 20. It needs the targets velmora_startup and
# bare_window built in BUILD_FOLDER, and /usr/bin/time (Debian's package "time").
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
runs="${2:-20}"
bin="$build/bench/startup"

if [ ! -x /usr/bin/time ]; then
    echo "GNU time is missing: apt-get install time" >&2
    exit 2
fi
for exe in velmora_startup bare_window; do
    if [ ! -x "$bin/$exe" ]; then
        echo "$bin/$exe is missing; build it first:" >&2
        echo "  cmake --build $build --target velmora_startup bare_window" >&2
        exit 2
    fi
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime"

# The largest test the program takes: 498 questions, every answer different.
largest="$work/largest.csv"
{
    printf '"BOT","Start-up","Question","Answer"\r\n'
    for i in $(seq 1 498); do
        printf '"%d","(The Capital of : )","(Place number %d)","Capital city %d"\r\n' "$i" "$i" "$i"
    done
    printf '"EOT",,,\r\n'
} >"$largest"

# Runs one command under GNU time; appends "wall_ms elapsed_s peak_kib" to the file $1.
measure() {
    local into="$1"
    shift
    local start end
    start="$EPOCHREALTIME"
    if ! /usr/bin/time -f '%e %M' -o "$work/time.txt" "$@" >"$work/log.txt" 2>&1; then
        echo "failed: $*" >&2
        cat "$work/log.txt" "$work/time.txt" >&2
        exit 1
    fi
    end="$EPOCHREALTIME"
    read -r elapsed peak <"$work/time.txt"
    awk -v a="${start/,/.}" -v b="${end/,/.}" -v e="$elapsed" -v m="$peak" \
        'BEGIN { printf "%.1f %s %s\n", (b - a) * 1000, e, m }' >>"$into"
}

round() {
    measure "$work/$1.bare" "$bin/bare_window"
    measure "$work/$1.velmora" "$bin/velmora_startup"
    measure "$work/$1.loaded" "$bin/velmora_startup" --load "$largest"
}

# The median of column $2 of file $1, written with the printf format $3.
median() {
    cut -d' ' -f"$2" "$1" | sort -g | awk -v f="$3" '{ v[NR] = $1 }
        END { printf f "\n", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

round warmup
# The last run of the round loaded the test: make sure all of it was taken.
if ! grep -q ': 498 questions loaded' "$work/log.txt"; then
    echo "the 498-question test was not loaded whole:" >&2
    cat "$work/log.txt" >&2
    exit 1
fi
for _ in $(seq 1 "$runs"); do round run; done

declare -A wall elapsed peak
for k in bare velmora loaded; do
    wall[$k]="$(median "$work/run.$k" 1 %.1f)"
    elapsed[$k]="$(median "$work/run.$k" 2 %.3f)"
    peak[$k]="$(median "$work/run.$k" 3 %.0f)"
done

# A line of the ratio table: label, measured figure, bare window's figure, target ratio.
ratio() {
    awk -v l="$1" -v a="$2" -v b="$3" -v t="$4" 'BEGIN {
        r = a / b; printf "%-34s %6.2fx %6.1fx   %s\n", l, r, t, (r <= t ? "within" : "OVER") }'
}

echo "Start-up to the main window shown and painted, offscreen platform, Qt $(
    pkg-config --modversion Qt6Widgets 2>/dev/null || echo 6)."
echo "$runs runs of each, interleaved, after one warm-up round; medians."
row() { printf '%-34s %9s %10s %14s\n' "$@"; }
echo
row "" "wall ms" "time %e s" "peak RSS KiB"
row "bare window, 769 x 505, one label" "${wall[bare]}" "${elapsed[bare]}" "${peak[bare]}"
row "velmora" "${wall[velmora]}" "${elapsed[velmora]}" "${peak[velmora]}"
row "velmora, 498-question test loaded" "${wall[loaded]}" "${elapsed[loaded]}" "${peak[loaded]}"
echo
printf '%-34s %7s %7s\n' "against the bare window" "ratio" "target"
ratio "velmora wall time" "${wall[velmora]}" "${wall[bare]}" 1.5
ratio "velmora peak memory" "${peak[velmora]}" "${peak[bare]}" 1.3
ratio "velmora loaded, peak memory" "${peak[loaded]}" "${peak[bare]}" 1.5
