#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# velmora-convert on question banks of growing size, each whole process against its
# yardsticks in the same round: for each format (aiken, gift, moodle-xml, sheet) and each size
# a bank is written into a temporary folder and, in interleaved rounds,
#   copy     the bank copied (cp), the plain pass over its bytes,
#   python   a short Python reader of the format (Moodle XML with ElementTree) keeping each
#            question and its answer, as a teacher would script it,
#   convert  velmora-convert making a test of it,
# are run; it prints the median seconds and peak memory (MiB, whole process), the memory as a
# multiple of the bank's size, and the medians of the paired ratios to the copy and to Python.
#
#   bash bench/convertscale.sh BUILD [ROUNDS [SIZE...]]    (defaults: 3 rounds, 10000 100000 1000000)
set -euo pipefail

build=${1:?usage: convertscale.sh BUILD [ROUNDS [SIZE...]]}
rounds=${2:-3}
shift $(($# < 2 ? $# : 2))
sizes=("${@:-10000 100000 1000000}")
read -r -a sizes <<<"${sizes[*]}"
tool=$(realpath "$build/src/convert/velmora-convert")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/peer.py" <<'PY'
import sys
kind, path = sys.argv[1], sys.argv[2]
questions = []
if kind == "moodle-xml":
    import xml.etree.ElementTree as ET
    for q in ET.parse(path).getroot().iter("question"):
        text = q.findtext("questiontext/text")
        right = [a.findtext("text") for a in q.iter("answer") if a.get("fraction") == "100"]
        questions.append((text, right[0] if right else None))
elif kind == "sheet":
    import csv
    with open(path, newline="", encoding="utf-8") as f:
        questions = [tuple(row[:2]) for row in csv.reader(f)][1:]
else:
    with open(path, encoding="utf-8") as f:
        block = []
        for line in f:
            line = line.strip()
            if line:
                block.append(line)
            elif block:
                questions.append((block[0], block[1:]))
                block = []
print(len(questions))
PY

measure() {
    /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null 2>"$work/err" || {
        echo "failed: $* ($(tail -1 "$work/err"))" >&2
        exit 1
    }
    cat "$work/time"
}
median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores; $rounds rounds each"
for kind in aiken gift moodle-xml sheet; do
    case $kind in aiken) ext=txt ;; gift) ext=gift ;; moodle-xml) ext=xml ;; sheet) ext=csv ;; esac
    for n in "${sizes[@]}"; do
        bank="$work/bank.$ext"
        python3 "$here/questionbanks.py" "$kind" "$n" "$bank"
        bytes=$(stat -c %s "$bank")
        : >"$work/rounds"
        for ((r = 0; r < rounds; r++)); do
            c=$(measure cp "$bank" "$work/copy")
            p=$(measure python3 "$work/peer.py" "$kind" "$bank")
            v=$(measure "$tool" --from "$kind" "$bank" "$work/test.csv")
            rm -f "$work/copy" "$work/test.csv"
            echo "copy $c python $p convert $v" >>"$work/rounds"
        done
        col() { awk -v s="$1" -v f="$2" '{for (i = 1; i <= NF; i += 3) if ($i == s) print $(i + f)}' "$work/rounds"; }
        ratio() { paste <(col "$1" 1) <(col "$2" 1) | awk '{print ($2 > 0) ? $1 / $2 : 0}' | median; }
        printf '%-10s %8d questions, %6.1f MB:' "$kind" "$n" "$(awk -v b="$bytes" 'BEGIN {print b / 1e6}')"
        for step in copy python convert; do
            awk -v n="$step" -v s="$(col "$step" 1 | median)" -v k="$(col "$step" 2 | median)" -v b="$bytes" \
                'BEGIN {printf "  %s %.2f s %.1f MiB (%.2f x size)", n, s, k / 1024, k * 1024 / b}'
        done
        printf '  convert x copy %.2f x python %.2f\n' "$(ratio convert copy)" "$(ratio convert python)"
        rm -f "$bank"
    done
done
