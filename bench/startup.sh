#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and peak memory of Velmora, from starting its process to its main window shown,
# active and painted, against a bare Qt window of the same size with one label, in a real X
# window (a private Xvfb) or on the offscreen platform.
# velmora_startup starts the program through runProgram, the function main() runs. Run by hand:
#   bash bench/startup.sh [BUILD_FOLDER] [PAIRS] [x|offscreen]
# BUILD_FOLDER defaults to build/, PAIRS to 120, the platform to x. Each pair runs the bare
# window and Velmora one right after the other, the order alternating from pair to pair, and
# gives one ratio; the report is the median of the paired ratios with their quartiles and
# extremes, and the same for Velmora with the 498-question test loaded and for Velmora started
# with its data tree already there (paired with the same bare run). Every other run starts in a
# fresh home, as a first start does, which also writes the sample tests. Each pair also runs
# plain_window, the main window's controls as plain Qt widgets in the program's places, fonts,
# menus and style, against which the program's start is given too. A run's time is the time
# from its start to the moment the process says its window was shown, active and painted (the
# time it then takes to end is the same wait for no one); its memory is its peak over the whole
# run. It needs the targets velmora_startup, bare_window and plain_window built in
# BUILD_FOLDER, /usr/bin/time (Debian's package "time") and, for x, Xvfb (package "xvfb").
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
pairs="${2:-120}"
platform="${3:-x}"
bin="$build/bench/startup"
case "$platform" in
    x | offscreen) ;;
    *)
        echo "the platform is x or offscreen, not $platform" >&2
        exit 2
        ;;
esac

if [ ! -x /usr/bin/time ]; then
    echo "GNU time is missing: apt-get install time" >&2
    exit 2
fi
for exe in velmora_startup bare_window plain_window; do
    if [ ! -x "$bin/$exe" ]; then
        echo "$bin/$exe is missing; build it first:" >&2
        echo "  cmake --build $build --target velmora_startup bare_window plain_window" >&2
        exit 2
    fi
done

work="$(mktemp -d)"
xvfb=""
# Ends the X server this script started, then removes its folder.
cleanup() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
mkdir "$work/home"
export XDG_RUNTIME_DIR="$work/runtime"
if [ "$platform" = x ]; then
    if ! command -v Xvfb >/dev/null; then
        echo "Xvfb is missing: apt-get install xvfb" >&2
        exit 2
    fi
    # Xvfb picks a free display itself and writes its number to file descriptor 3.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do
        grep -q '^[0-9]' "$work/display" && break
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    if ! grep -q '^[0-9]' "$work/display"; then
        echo "Xvfb gave no display:" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    export DISPLAY=":$(head -n 1 "$work/display")" QT_QPA_PLATFORM=xcb
else
    export QT_QPA_PLATFORM=offscreen
fi

# The largest test the program takes: 498 questions, every answer different.
largest="$work/largest.csv"
{
    printf '"BOT","Start-up","Question","Answer"\r\n'
    for i in $(seq 1 498); do
        printf '"%d","(The Capital of : )","(Place number %d)","Capital city %d"\r\n' "$i" "$i" "$i"
    done
    printf '"EOT",,,\r\n'
} >"$largest"

# Runs one command under GNU time; prints "shown_ms peak_kib": the time from its start to the
# moment it printed "shown at", and its peak memory.
measure() {
    local start peak shown
    start="$EPOCHREALTIME"
    if ! /usr/bin/time -f '%M' -o "$work/time.txt" "$@" >"$work/log.txt" 2>&1; then
        echo "failed: $*" >&2
        cat "$work/log.txt" "$work/time.txt" >&2
        exit 1
    fi
    read -r peak <"$work/time.txt"
    shown="$(sed -n 's/^shown at //p' "$work/log.txt")"
    if [ -z "$shown" ]; then
        echo "no moment of the window shown from: $*" >&2
        cat "$work/log.txt" >&2
        exit 1
    fi
    awk -v a="${start/,/.}" -v b="$shown" -v m="$peak" 'BEGIN { printf "%.2f %s\n", (b - a) * 1000, m }'
}

# One pair: "bare_ms bare_kib velmora_ms velmora_kib loaded_ms loaded_kib usual_ms usual_kib
# plain_ms plain_kib"; $1 even or odd decides whether the yardsticks run first or last.
pair() {
    local bare velmora loaded usual plain
    if (($1 % 2 == 0)); then
        bare="$(measure "$bin/bare_window")"
        plain="$(measure "$bin/plain_window")"
        velmora="$(measure "$bin/velmora_startup")"
        usual="$(VELMORA_STARTUP_HOME="$work/home" measure "$bin/velmora_startup")"
        loaded="$(measure "$bin/velmora_startup" --load "$largest")"
    else
        usual="$(VELMORA_STARTUP_HOME="$work/home" measure "$bin/velmora_startup")"
        loaded="$(measure "$bin/velmora_startup" --load "$largest")"
        velmora="$(measure "$bin/velmora_startup")"
        plain="$(measure "$bin/plain_window")"
        bare="$(measure "$bin/bare_window")"
    fi
    echo "$bare $velmora $loaded $usual $plain"
}

# The warm-up pair's run of the usual start makes its data tree.
pair 0 >/dev/null
# The last run of the warm-up pair loaded the test: make sure all of it was taken.
if ! grep -q ': 498 questions loaded' "$work/log.txt"; then
    echo "the 498-question test was not loaded whole:" >&2
    cat "$work/log.txt" >&2
    exit 1
fi
for i in $(seq 1 "$pairs"); do pair "$i"; done >"$work/pairs.txt"

# Median, quartiles and extremes of the ratios column $2 / column $1 of the pairs.
stats() {
    awk -v a="$1" -v b="$2" '{ print $b / $a }' "$work/pairs.txt" | sort -g | awk '
        function q(p,   i) { i = 1 + (NR - 1) * p; return v[int(i)] + (i - int(i)) * (v[int(i) + 1] - v[int(i)]) }
        { v[NR] = $1 }
        END { printf "%6.2fx   %5.2f .. %5.2f   %5.2f .. %5.2f\n", q(0.5), q(0.25), q(0.75), v[1], v[NR] }'
}
# Median of one column.
median() {
    cut -d' ' -f"$1" "$work/pairs.txt" | sort -g | awk '{ v[NR] = $1 }
        END { printf "%.1f", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

where="in a real X window (Xvfb)"
[ "$platform" = offscreen ] && where="on the offscreen platform"
echo "Start-up to the main window shown, active and painted, $where, Qt $(
    pkg-config --modversion Qt6Widgets 2>/dev/null || echo 6); $(nproc) cores, load$(
    uptime | sed 's/.*load average//')."
echo "$pairs interleaved pairs after one warm-up pair."
echo
printf '%-36s %9s %14s\n' "medians of the runs" "shown ms" "peak RSS KiB"
printf '%-36s %9s %14s\n' "bare window, 769 x 505, one label" "$(median 1)" "$(median 2)"
printf '%-36s %9s %14s\n' "velmora" "$(median 3)" "$(median 4)"
printf '%-36s %9s %14s\n' "velmora, 498-question test loaded" "$(median 5)" "$(median 6)"
printf '%-36s %9s %14s\n' "velmora, data tree already there" "$(median 7)" "$(median 8)"
printf '%-36s %9s %14s\n' "main window of plain Qt widgets" "$(median 9)" "$(median 10)"
echo
printf '%-36s %7s   %-14s   %-14s\n' "paired ratio to the bare window" "median" "quartiles" "extremes"
printf '%-36s %s\n' "velmora time" "$(stats 1 3)"
printf '%-36s %s\n' "velmora peak memory" "$(stats 2 4)"
printf '%-36s %s\n' "velmora loaded, time" "$(stats 1 5)"
printf '%-36s %s\n' "velmora loaded, peak memory" "$(stats 2 6)"
printf '%-36s %s\n' "velmora usual start, time" "$(stats 1 7)"
printf '%-36s %s\n' "velmora usual start, peak memory" "$(stats 2 8)"
echo
printf '%-36s %7s   %-14s   %-14s\n' "paired ratio to the plain widgets" "median" "quartiles" "extremes"
printf '%-36s %s\n' "velmora time" "$(stats 9 3)"
printf '%-36s %s\n' "velmora usual start, time" "$(stats 9 7)"
printf '%-36s %s\n' "velmora usual start, peak memory" "$(stats 10 8)"
