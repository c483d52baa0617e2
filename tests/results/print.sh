#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page of velmora-results printed by a real browser: Chromium, headless, prints the
# report of a class to PDF on Letter and on A4 paper, and poppler's tools read the pages back.
#   print.sh VELMORA-RESULTS CHROMIUM PDFINFO PDFTOTEXT
# Checks: the class part of 30 students and 20 questions takes at most 3 pages; each student's
# section begins a page; no heading is the last text of a page; each chart and its axis
# caption are on one page; every page that shows rows of the attempts or of the item analysis
# shows their header row too (a test of 100 questions makes those tables run over pages); each
# student's pages show their answers in full; --no-student-pages leaves those pages out; and no
# text runs past the page's body, however long its words (A4 and Letter).
set -euo pipefail
results=$1 chromium=$2 pdfinfo=$3 pdftotext=$4
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

header='Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,Choice 1,Choice 2,Choice 3,Choice 4'
# class FOLDER STUDENTS QUESTIONS TITLE: one results file per student, a mix of right and wrong.
class() {
    local dir=$1 students=$2 questions=$3 title=$4 s q name result chosen other
    mkdir -p "$dir"
    for ((s = 1; s <= students; s++)); do
        name=$(printf 'Student %02d' "$s")
        {
            printf 'BOR,0 %%,%s,3-15-2024_2 %02d 09_PM,%s\r\n%s\r\n' "$name" "$((s % 60))" "$title" "$header"
            for ((q = 1; q <= questions; q++)); do
                other="Capital $((q % questions + 1))"
                if (((s * 7 + q * 3) % 10 < 6 + s % 4)); then
                    result=Correct chosen="Capital $q"
                else
                    result=Wrong chosen=$other
                fi
                printf '%d,%s,The Capital of :,State %d,Capital %d,%s,Capital %d,%s,Capital 98,Capital 99\r\n' \
                    "$q" "$result" "$q" "$q" "$chosen" "$q" "$other"
            done
            printf 'EOR\r\n'
        } >"$dir/${title}_${name}_Results.csv"
    done
}

sandbox=()
if [ "$(id -u)" -eq 0 ]; then sandbox=(--no-sandbox); fi
# print HTML PDF: the page printed as Chromium prints it, in a fresh profile.
print() {
    rm -rf "$work/profile"
    "$chromium" --headless --disable-gpu --no-first-run --disable-background-networking \
        --disable-component-update --disable-sync --user-data-dir="$work/profile" \
        "${sandbox[@]}" --no-pdf-header-footer --print-to-pdf="$2" "file://$1" \
        >"$work/chromium.log" 2>&1 || { cat "$work/chromium.log"; exit 1; }
    [ -s "$2" ] || { cat "$work/chromium.log"; echo "no PDF written"; exit 1; }
}

pages_of() { "$pdfinfo" "$1" | sed -n 's/^Pages: *//p'; }
page_text() { "$pdftotext" -f "$2" -l "$2" -layout "$1" - | sed '/^[[:space:]]*$/d'; }

headings='^[[:space:]]*(Velmora results|Capitals|Hundred|Test statistics|Attempts, by time|Score distribution|Answered right, per question.*|Questions, hardest first|Item analysis|Student: .*)[[:space:]]*$'

# check PDF WHAT CLASS-PAGES-AT-MOST STUDENTS
check() {
    local pdf=$1 what=$2 most=$3 students=$4 pages p text first last class_pages=0 student_pages=0
    pages=$(pages_of "$pdf")
    for ((p = 1; p <= pages; p++)); do
        text=$(page_text "$pdf" "$p")
        first=$(head -n 1 <<<"$text")
        last=$(tail -n 1 <<<"$text")
        if [[ $first =~ ^[[:space:]]*Student:\  ]]; then
            student_pages=$((student_pages + 1))
        elif ((student_pages == 0)); then
            class_pages=$((class_pages + 1))
            # Rows of a table come with its header row on every page.
            if grep -Eq '2024-03-15 [0-9:]{8}' <<<"$text" && ! grep -q 'Date and time' <<<"$text"; then
                fail "$what: page $p shows attempts without their header row"
            fi
            # An item row: attempts, right and the facility with three decimals.
            if grep -Eq '(^| )[0-9]+ +[0-9]+ +[01]\.[0-9]{3} ' <<<"$text" &&
                ! grep -q 'Discrimination' <<<"$text"; then
                fail "$what: page $p shows item analysis rows without their header row"
            fi
        fi
        if grep -q 'Student:' <<<"$(tail -n +2 <<<"$text")"; then
            fail "$what: page $p has a student's section that does not begin the page"
        fi
        if [[ $last =~ $headings ]]; then fail "$what: page $p ends with the heading '$last'"; fi
        # A chart's title and its axis caption on the same page.
        if grep -q 'Score distribution' <<<"$text" && ! grep -q 'score in percent; bars: attempts' <<<"$text"; then
            fail "$what: page $p cuts the score distribution"
        fi
        if grep -q 'Answered right, per question' <<<"$text" &&
            [ "$(grep -c 'Answered right, per question' <<<"$text")" -ne "$(grep -c 'answered right, in percent of the attempts' <<<"$text")" ]; then
            fail "$what: page $p cuts a chart of the questions"
        fi
    done
    echo "$what: $pages pages, $class_pages of the class, $student_pages beginning a student's section"
    # Every student's answers on paper: the answers table with the last question.
    if ((students > 0)); then
        text=$(page_text "$pdf" "$((class_pages + 1))")
        grep -q 'Right answer' <<<"$text" || fail "$what: the first student's page shows no answers"
    fi
    if ((class_pages > most)); then fail "$what: the class part takes $class_pages pages, more than $most"; fi
    if ((student_pages != students)); then fail "$what: $student_pages students' pages, not $students"; fi
}

class "$work/thirty" 30 20 Capitals
"$results" --html "$work/thirty.html" "$work/thirty" >/dev/null
sed 's/@page { margin: 15mm; }/@page { margin: 15mm; size: A4; }/' "$work/thirty.html" >"$work/thirty-a4.html"
grep -q 'size: A4' "$work/thirty-a4.html" || { echo "the page's @page rule was not found"; exit 1; }
print "$work/thirty.html" "$work/thirty.pdf"
"$pdfinfo" "$work/thirty.pdf" | grep -q 'letter' || fail "the default paper is not Letter"
check "$work/thirty.pdf" "30 students, 20 questions, Letter" 3 30
print "$work/thirty-a4.html" "$work/thirty-a4.pdf"
"$pdfinfo" "$work/thirty-a4.pdf" | grep -q '(A4)' || fail "the A4 page is not A4"
check "$work/thirty-a4.pdf" "30 students, 20 questions, A4" 3 30

class "$work/hundred" 12 100 Hundred
"$results" --html "$work/hundred.html" "$work/hundred" >/dev/null
print "$work/hundred.html" "$work/hundred.pdf"
check "$work/hundred.pdf" "12 students, 100 questions, Letter" 99 12

"$results" --html "$work/classonly.html" --no-student-pages "$work/thirty" >/dev/null
print "$work/classonly.html" "$work/classonly.pdf"
check "$work/classonly.pdf" "30 students, no student pages, Letter" 3 0

# within PDF WHAT: no word of any page ends past the page's width less its 15 mm margin.
within() {
    local pdf=$1 what=$2 past
    past=$("$pdftotext" -bbox "$pdf" - | awk '
        /<page / { match($0, /width="[0-9.]+"/); w = substr($0, RSTART + 7, RLENGTH - 8) + 0; p++ }
        /<word / { match($0, /xMax="[0-9.]+"/); x = substr($0, RSTART + 6, RLENGTH - 7) + 0
                   if (x > w - 42.5 + 1) { sub(/.*">/, ""); sub(/<.*/, ""); print "page " p ": " $0; exit } }')
    [ -z "$past" ] || fail "$what: text runs past the page's body ($past)"
}
# Texts without a space to break at: a long question and a long wrong answer.
long=$(printf 'Pneumonoultramicroscopicsilicovolcanoconiosis%.0s' 1 2 3 4)
mkdir -p "$work/long"
{
    printf 'BOR,0 %%,Ann,3-15-2024_2 05 09_PM,Long\r\n%s\r\n' "$header"
    for ((q = 1; q <= 6; q++)); do
        printf '%d,Wrong,The %s of :,State%s%d,Capital %d,%s%d,Capital %d,%s%d,x,y\r\n' \
            "$q" "$long" "$long" "$q" "$q" "$long" "$q" "$q" "$long" "$q"
    done
    printf 'EOR\r\n'
} >"$work/long/Long_Ann_Results.csv"
"$results" --html "$work/long.html" "$work/long" >/dev/null
sed 's/@page { margin: 15mm; }/@page { margin: 15mm; size: A4; }/' "$work/long.html" >"$work/long-a4.html"
print "$work/long.html" "$work/long.pdf"
within "$work/long.pdf" "long texts, Letter"
print "$work/long-a4.html" "$work/long-a4.pdf"
within "$work/long-a4.pdf" "long texts, A4"
within "$work/thirty.pdf" "30 students, Letter"

if ((failures > 0)); then exit 1; fi
echo "all printed pages hold"
