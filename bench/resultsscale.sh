#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# velmora-results on a school's results at growing sizes, each whole process against its
# yardsticks in the same round: a school's 1,500 files of appended blocks (30 students x 50
# tests, 20 questions a block; about 54 MB at scale 1) are written into a temporary folder for
# each scale, read in interleaved rounds by
#   wc -l          the bytes' lines counted (the reading yardstick),
#   python-csv     a teacher's script with Python's csv module: each test's questions tallied,
#   results        velmora-results with its tables printed,
#   all-outputs    the same with --tests, --items, --matrix, --csv and --html written,
#   base           (with BASE set) an earlier velmora-results, for the time per byte,
# and the folder is removed. For each it prints the median seconds and peak memory (MiB,
# whole process), and the medians of the paired ratios of the tool's time to wc -l, to
# Python and to the earlier program.
#
#   bash bench/resultsscale.sh BUILD [ROUNDS [SCALE...]]     (defaults: 3 rounds, 1 10 100)
#   BASE=/path/to/velmora-results bash bench/resultsscale.sh build 3 1 10
set -euo pipefail

build=${1:?usage: resultsscale.sh BUILD [ROUNDS [SCALE...]]}
rounds=${2:-3}
shift $(($# < 2 ? $# : 2))
scales=("${@:-1 10 100}")
read -r -a scales <<<"${scales[*]}"
tool=$(realpath "$build/src/results/velmora-results")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/peer.py" <<'PY'
import csv, glob, os, sys
tally = {}
for path in glob.glob(os.path.join(sys.argv[1], "*Results.csv")):
    with open(path, newline="", encoding="utf-8") as f:
        test = None
        for row in csv.reader(f):
            if not row:
                continue
            if row[0] == "BOR":
                test = row[4] if len(row) > 4 else None
            elif test is not None and len(row) >= 10 and row[0].isdigit():
                t = tally.setdefault((test, row[3]), [0, 0])
                t[0] += row[1] == "Correct"
                t[1] += 1
print(len(tally))
PY

# Seconds and peak KiB of one command, its output dropped.
measure() {
    /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null 2>"$work/err" || {
        echo "failed: $* ($(tail -1 "$work/err"))" >&2
        exit 1
    }
    cat "$work/time"
}

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

steps=(wc python-csv results all-outputs)
[ -n "${BASE:-}" ] && steps+=(base)
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores; $rounds rounds each"
for scale in "${scales[@]}"; do
    folder="$work/school"
    mkdir -p "$folder" "$work/out"
    python3 "$here/resultsschool.py" "$folder" "$scale"
    bytes=$(du -sb "$folder" | cut -f1)
    files=("$folder"/*Results.csv)
    : >"$work/rounds"
    for ((r = 0; r < rounds; r++)); do
        line=""
        for step in "${steps[@]}"; do
            case $step in
                wc) m=$(measure wc -l "${files[@]}") ;;
                python-csv) m=$(measure python3 "$work/peer.py" "$folder") ;;
                results) m=$(measure "$tool" "$folder") ;;
                all-outputs)
                    m=$(measure "$tool" --tests "$work/out/t.csv" --items "$work/out/i.csv" \
                        --matrix "$work/out/m.csv" --csv "$work/out/c.csv" \
                        --html "$work/out/h.html" "$folder")
                    rm -f "$work/out"/*
                    ;;
                base) m=$(measure "$BASE" "$folder") ;;
            esac
            line+="$step $m "
        done
        echo "$line" >>"$work/rounds"
    done
    echo
    echo "scale $scale: $((bytes / 1000000)) MB in ${#files[@]} files; load $(cut -d' ' -f1-3 /proc/loadavg)"
    sed 's/^/    round: /' "$work/rounds"
    col() { awk -v s="$1" -v f="$2" '{for (i = 1; i <= NF; i += 3) if ($i == s) print $(i + f)}' "$work/rounds"; }
    ratio() { paste <(col "$1" 1) <(col "$2" 1) | awk '{print ($2 > 0) ? $1 / $2 : 0}' | median; }
    for step in "${steps[@]}"; do
        s=$(col "$step" 1 | median)
        k=$(col "$step" 2 | median)
        awk -v n="$step" -v s="$s" -v k="$k" -v b="$bytes" \
            'BEGIN {printf "  %-12s %8.2f s  %8.1f MiB  %7.2f ns/byte", n, s, k / 1024, s * 1e9 / b}'
        case $step in
            results | all-outputs | base)
                printf '  x wc %.2f  x python %.2f' "$(ratio "$step" wc)" "$(ratio "$step" python-csv)"
                [ "$step" = results ] && [ -n "${BASE:-}" ] && printf '  x base %.2f' "$(ratio results base)"
                ;;
        esac
        echo
    done
    rm -rf "$folder" "$work/out"
done
