#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# velmora-convert on question banks of growing size, each whole process against its
# yardsticks in the same round: for each format it reads (aiken, gift, moodle-xml, sheet and a
# velmora test with its own wrong answers) and each size a bank is written into a temporary
# folder and, in interleaved rounds,
#   copy     the bank copied (cp), the plain pass over its bytes,
#   python   a short Python reader of the format (Moodle XML with ElementTree, a sheet and a
#            test with the csv module) keeping each question and its answer, as a teacher
#            would script it,
#   convert  velmora-convert making a test of it,
# are run; then the test is written out in each other format (velmora->aiken, ->gift,
# ->moodle-xml, ->sheet: the choices drawn, every output), against the same copy and Python
# reader of the test. It prints the median seconds and peak memory (MiB, whole process), the
# memory as a multiple of the bank's size, and the converter's above what it takes for a bank
# of six questions (its constant part) as a multiple too, the medians of the paired ratios to
# the copy and to Python, and the load average as each row ends.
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
elif kind == "velmora":
    import csv
    with open(path, newline="", encoding="utf-8") as f:
        for row in csv.reader(f):
            if "EOT" in row:
                break
            questions.append((row[2], row[3]))
        questions = questions[1:]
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
python3 "$here/questionbanks.py" aiken 6 "$work/six.txt"
base=$(measure "$tool" --seed 1 "$work/six.txt" "$work/six.csv" | cut -d' ' -f2)
echo "velmora-convert on six questions: $(awk -v k="$base" 'BEGIN {printf "%.1f", k / 1024}') MiB"
# FORMAT[->OUTPUT]: the bank's format, and the output's when it is not a test.
for run in aiken gift moodle-xml sheet velmora velmora-\>aiken velmora-\>gift \
    velmora-\>moodle-xml velmora-\>sheet; do
    kind=${run%%->*}
    to=${run#*->}
    [ "$to" = "$run" ] && to=velmora
    case $kind in aiken) ext=txt ;; gift) ext=gift ;; moodle-xml) ext=xml ;; *) ext=csv ;; esac
    for n in "${sizes[@]}"; do
        bank="$work/bank.$ext"
        python3 "$here/questionbanks.py" "$kind" "$n" "$bank"
        bytes=$(stat -c %s "$bank")
        : >"$work/rounds"
        for ((r = 0; r < rounds; r++)); do
            c=$(measure cp "$bank" "$work/copy")
            p=$(measure python3 "$work/peer.py" "$kind" "$bank")
            v=$(measure "$tool" --seed 1 --from "$kind" --to "$to" "$bank" "$work/out")
            rm -f "$work/copy" "$work/out"
            echo "copy $c python $p convert $v" >>"$work/rounds"
        done
        col() { awk -v s="$1" -v f="$2" '{for (i = 1; i <= NF; i += 3) if ($i == s) print $(i + f)}' "$work/rounds"; }
        ratio() { paste <(col "$1" 1) <(col "$2" 1) | awk '{print ($2 > 0) ? $1 / $2 : 0}' | median; }
        printf '%-20s %8d questions, %6.1f MB:' "$run" "$n" "$(awk -v b="$bytes" 'BEGIN {print b / 1e6}')"
        for step in copy python convert; do
            awk -v n="$step" -v s="$(col "$step" 1 | median)" -v k="$(col "$step" 2 | median)" -v b="$bytes" \
                'BEGIN {printf "  %s %.2f s %.1f MiB (%.2f x size)", n, s, k / 1024, k * 1024 / b}'
        done
        awk -v k="$(col convert 2 | median)" -v c="$base" -v b="$bytes" \
            'BEGIN {printf "  above six questions %.2f x size", (k - c) * 1024 / b}'
        printf '  convert x copy %.2f x python %.2f  load %s\n' "$(ratio convert copy)" \
            "$(ratio convert python)" "$(cut -d' ' -f1 /proc/loadavg)"
        rm -f "$bank"
    done
done
