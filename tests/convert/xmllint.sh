#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Converts the fixtures into Moodle XML with the built tool and checks every file with xmllint,
# which fails on XML that is not well-formed.
#   bash xmllint.sh VELMORA_CONVERT XMLLINT FIXTURES
set -euo pipefail

convert="$1"
xmllint="$2"
fixtures="$3"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# A test whose texts hold every character XML and HTML treat specially.
printf '%s\r\n' '"BOT","Specials","Question","Answer"' \
    '"1","Less & more:","a < b","<b>bold</b>"' \
    '"2","Quotes:","it is ]]> here","&amp;"' \
    '"3","","x > y","caf\xc3\xa9"' \
    '"4","","four","4 & 5"' \
    '"5","","five","]]>"' \
    '"EOT",,,' >"$scratch/specials.csv"
"$convert" --seed 7 "$scratch/specials.csv" "$scratch/specials.xml"
"$convert" --seed 7 --from sheet --to moodle-xml "$fixtures/twocolumns.csv" "$scratch/sheet.xml" || [ $? -eq 1 ]
for f in "$scratch/specials.xml" "$scratch/sheet.xml" "$fixtures/quiz.xml"; do
    "$xmllint" --noout "$f"
    echo "well-formed: ${f##*/}"
done
# Every question is a single-answer multichoice with one answer of fraction 100 and three of 0.
questions=$("$xmllint" --xpath 'count(/quiz/question[@type="multichoice"][single="true"])' "$scratch/specials.xml")
right=$("$xmllint" --xpath 'count(/quiz/question/answer[@fraction="100"])' "$scratch/specials.xml")
wrong=$("$xmllint" --xpath 'count(/quiz/question/answer[@fraction="0"])' "$scratch/specials.xml")
echo "questions $questions, right answers $right, wrong answers $wrong"
[ "$questions" -eq 5 ] && [ "$right" -eq 5 ] && [ "$wrong" -eq 15 ]
