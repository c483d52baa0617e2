#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end run of the built program in a real X window, driven as a user drives it.
#
#   bash e2e.sh PROGRAM OUTPUT_FOLDER [EDITOR [CLASS [CONVERT]]]
#
# Starts a private X server (Xvfb), points HOME at a fresh temporary folder and starts PROGRAM
# there. Every action is a mouse click or a key press sent through the X server (xdotool) at a
# control's real place, worked out from the window's geometry and the control's place in twips
# (15 twips to a pixel). What the program did is then checked in the files it wrote; a few
# checks look at the screen's pixels (which choice is marked green, which list row is
# highlighted). Screenshots go into OUTPUT_FOLDER:
#   e2e-question.png  main window during a question      e2e-review.png   main window in review
#   e2e-creator.png   test creator with a typed test      e2e-combine.png  combine window after Load
#   e2e-failure.png   the whole screen when a check failed, and e2e-failure-Test/ the data folder
#
# Runs (1, 2 and 3 each start the program afresh; 4 goes on in the program of 3):
#   1  name, In Order, File > Take Test by its access keys, a 6-question test picked in the
#      chooser, START, every question answered by clicking the first choice; the results file
#      is checked line by line, the review is stepped through with < and >, Complete ends it.
#   2  "demo player" on a 498-question test: one START answers the whole test.
#   3  File > Make Test: a small test typed with the keyboard, DONE, the file checked byte by
#      byte.
#   4  (same program as 3) File > Combine Tests: two tests picked in the folder and file
#      lists, Load, the combined file checked byte by byte; File > Exit ends the program.
#   5  a newcomer's first start in a home of its own: the sample tests are there, the folder
#      Samples is entered in the chooser, its first sample taken by clicking, the results file
#      checked in Test/Tests/Results.
#   6  "demo player" on a test written by a spreadsheet, with doubled quotes inside quoted
#      fields, picked in the chooser; the results file holds the texts with their quotes.
#   7  the same with a spreadsheet's UTF-16 file (byte-order mark FF FE) and accented texts.
#   8  the test editor (EDITOR, the third argument): a test opened from the command line,
#      cells typed, an edit undone, Ctrl+S, the file checked byte by byte; another edit, Ctrl+W
#      asks, Escape keeps the window, Ctrl+W and Enter save and close. Both programs' windows
#      carry their icon (_NET_WM_ICON).
#   9  the class window (CLASS, the fourth argument) watching the data tree's results folders
#      while "demo player" takes a test in the main program; the attempt it wrote is exported
#      from the class window through File > Export Attempts, its file dialog typed into.
#  10  a GIFT question bank made into a test by velmora-convert (CONVERT, the fifth argument)
#      and taken by clicking in a home of its own: each question's four choices are read back
#      off the screen (each choice box copied with Ctrl+A and Ctrl+C, the clipboard read with
#      xclip) and are its answer and its own wrong answers from the bank, drawing only what it
#      lacks; the results file holds the choices as they were shown.
# E2E_RUNS="1 2" limits the runs (for working on one of them); all of them run by default.
#
# No step waits for ever, and only two watch for a fixed time (hold_for, 500 ms each: the review's
# "<" at its first question and ">" at its last must change nothing, and there is nothing to wait
# for): whatever else the next step needs (a window, a file, a part of the screen drawn anew, the
# program's end) is polled every 50 ms up to a deadline of a few seconds, and the run fails with
# a message naming what is missing. Clicks and
# keys need no wait between them: the X server hands them to the program in order, and its
# handlers run to their end one at a time.
# Every process started here is ended by its own process id when the script exits.

set -uo pipefail

program=${1:?usage: e2e.sh PROGRAM OUTPUT_FOLDER}
out=${2:?usage: e2e.sh PROGRAM OUTPUT_FOLDER}
editor=${3:-$out/src/editor/velmora-editor}
class=${4:-$out/src/class/velmora-class}
convert=${5:-$out/src/convert/velmora-convert}
runs=${E2E_RUNS:-1 2 3 4 5 6 7 8 9 10}

tmp=""
home=""
xvfb_pid=""
app_pid=""
class_pid=""
started=$SECONDS

log() { printf 'e2e: %s\n' "$*"; }

fail() {
    printf 'e2e: FAILED: %s\n' "$*" >&2
    if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
        if import -window root "$out/e2e-failure.png" 2>/dev/null; then
            printf 'e2e: the screen at that moment: %s\n' "$out/e2e-failure.png" >&2
        fi
    fi
    if [ -n "$tmp" ] && [ -d "$home/Test" ]; then
        cp -r "$home/Test" "$out/e2e-failure-Test" 2>/dev/null &&
            printf 'e2e: the data folder at that moment: %s\n' "$out/e2e-failure-Test" >&2
    fi
    if [ -n "$tmp" ]; then
        for f in "$tmp"/*.log; do
            [ -s "$f" ] || continue
            printf 'e2e: --- last lines of %s\n' "${f##*/}" >&2
            tail -n 20 "$f" >&2
        done
    fi
    exit 1
}

# stop PID: ends a process started here, by its id; one that does not end at once is killed.
stop() {
    local pid=$1 i
    kill -0 "$pid" 2>/dev/null || return 0
    kill "$pid" 2>/dev/null
    for (( i = 0; i < 30; i++ )); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

cleanup() {
    [ -n "$app_pid" ] && stop "$app_pid"
    [ -n "$class_pid" ] && stop "$class_pid"
    [ -n "$xvfb_pid" ] && stop "$xvfb_pid"
    [ -n "$tmp" ] && rm -rf "$tmp"
}
trap cleanup EXIT
trap 'fail "interrupted"' INT TERM

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# hold_for MILLISECONDS MESSAGE COMMAND...: COMMAND keeps succeeding for that long, looked at every
# 50 ms; fails with MESSAGE as soon as it does not. For what an action must not change, where
# there is nothing to wait for.
hold_for() {
    local ms=$1 message=$2
    shift 2
    local deadline=$(( $(now_ms) + ms ))
    while (( $(now_ms) <= deadline )); do
        "$@" || fail "$message"
        sleep 0.05
    done
}

# wait_until SECONDS MESSAGE COMMAND...: runs COMMAND every 50 ms until it succeeds; fails
# with MESSAGE when it has not succeeded within SECONDS, and at once when the program ended
# meanwhile (unless an end is what is awaited: end_expected=1).
end_expected=0
wait_until() {
    local secs=$1 message=$2 status
    shift 2
    local deadline=$(( $(now_ms) + secs * 1000 ))
    until "$@"; do
        if (( ! end_expected )) && [ -n "$app_pid" ] && ! kill -0 "$app_pid" 2>/dev/null; then
            status=0
            wait "$app_pid" || status=$?
            app_pid=""
            fail "the program ended unexpectedly (status $status): $message"
        fi
        if (( $(now_ms) > deadline )); then fail "$message (waited $secs s)"; fi
        sleep 0.05
    done
}

# ---------------------------------------------------------------------------------------------
# Places and sizes

# Twips to pixels, rounded to the nearest pixel as the program places its controls.
px() {
    local t=$1
    if (( t >= 0 )); then echo $(( (t + 7) / 15 )); else echo $(( (t - 7) / 15 )); fi
}

# read_geometry WINDOW: GX, GY (top left on the screen), GW, GH (size) of the window.
read_geometry() {
    local info
    info=$(xwininfo -id "$1" 2>/dev/null) || fail "cannot read the geometry of window $1"
    GX=$(awk '/Absolute upper-left X:/ {print $NF}' <<<"$info")
    GY=$(awk '/Absolute upper-left Y:/ {print $NF}' <<<"$info")
    GW=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
    GH=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
}

# use_window WINDOW CLIENT_WIDTH CLIENT_HEIGHT (twips) NAME: makes WINDOW the one that the
# control places below refer to. The client area fills the window's width and its bottom; a
# menu bar takes the rest of the height above it.
use_window() {
    local win=$1 cw ch
    cw=$(px "$2")
    ch=$(px "$3")
    read_geometry "$win"
    if (( GW != cw || GH < ch )); then
        fail "the $4 window is ${GW}x${GH} pixels; its client area should be ${cw}x${ch} (15 twips to a pixel)"
    fi
    CX=$GX
    CY=$(( GY + GH - ch ))
}

# rect LEFT TOP WIDTH HEIGHT [FRAME_LEFT FRAME_TOP] (twips): RX, RY, RW, RH, the control's
# place on the screen. A control inside a frame is placed relative to the frame.
rect() {
    local fl=${5:-} ft=${6:-} x y
    x=$(px "$1")
    y=$(px "$2")
    if [ -n "$fl" ]; then
        x=$(( x + $(px "$fl") ))
        y=$(( y + $(px "$ft") ))
    fi
    RX=$(( CX + x ))
    RY=$(( CY + y ))
    RW=$(px "$3")
    RH=$(px "$4")
}

# No delay after the click: xdotool would otherwise sleep 100 ms after each one.
click_at() {
    xdotool mousemove "$1" "$2" click --delay 0 1 || fail "xdotool could not click at $1,$2"
}

double_click_at() {
    xdotool mousemove "$1" "$2" click --repeat 2 --delay 120 1 || fail "xdotool could not double-click at $1,$2"
}

# click_control LEFT TOP WIDTH HEIGHT [FRAME_LEFT FRAME_TOP]: a click in the control's middle.
click_control() {
    rect "$@"
    click_at $(( RX + RW / 2 )) $(( RY + RH / 2 ))
}

# click_option LEFT TOP WIDTH HEIGHT [FRAME_LEFT FRAME_TOP]: a click on an option button's
# circle, which sits at the button's left edge, halfway down.
click_option() {
    rect "$@"
    click_at $(( RX + 7 )) $(( RY + RH / 2 ))
}

# ---------------------------------------------------------------------------------------------
# Windows, keys and the screen

window_probe() {
    FOUND=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$FOUND" ]
}
window_gone() { ! window_probe "$1"; }

# await_window TITLE_PATTERN WHAT: FOUND, the id of the shown window whose title matches.
await_window() {
    wait_until 10 "$2 did not appear" window_probe "$1"
}

has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# focus WINDOW NAME: gives the window the keyboard focus (there is no window manager to do it)
# and checks that the X server reports it there.
focus() {
    xdotool windowfocus "$1" 2>/dev/null
    wait_until 5 "the keyboard focus did not go to the $2 window" has_focus "$1"
}

key() {
    xdotool key --delay 12 "$@" || fail "xdotool could not press $*"
}

type_text() {
    xdotool type --delay 12 -- "$1" || fail "xdotool could not type '$1'"
}

# menu ACCESS_KEY ITEM_KEY: opens a menu of the focused window by Alt and its access key, waits
# for it to be drawn over the top left of the client area (a menu opens below its title, and
# the first titles stand at the left), then picks an item by its access key.
menu() {
    local x=$(( CX + 4 )) y=$(( CY + 4 )) before
    before=$(region_sum "$x" "$y" 60 30)
    key "alt+$1"
    wait_until 5 "the menu of Alt+$1 did not open" region_changed "$x" "$y" 60 30 "$before"
    key "$2"
}

# window_sum WINDOW, window_changed WINDOW SUM: a checksum of the window's picture; it changed.
window_sum() { import -window "$1" -depth 8 rgb:- 2>/dev/null | md5sum | cut -d ' ' -f 1; }
window_changed() { [ "$(window_sum "$1")" != "$2" ]; }

screenshot() {
    import -window "$1" "$out/$2" 2>/dev/null || fail "could not save the screenshot $2"
    log "screenshot $out/$2"
}

# pixels X Y WIDTH HEIGHT: one line "red green blue" per pixel of that part of the screen.
pixels() {
    import -window root -crop "${3}x${4}+${1}+${2}" -depth 8 rgb:- 2>/dev/null | od -An -v -tu1 -w3
}

# region_sum X Y WIDTH HEIGHT: a checksum of that part of the screen, to see it drawn anew;
# region_changed X Y WIDTH HEIGHT SUM: it no longer has that checksum.
region_sum() {
    import -window root -crop "${3}x${4}+${1}+${2}" -depth 8 rgb:- 2>/dev/null | md5sum | cut -d ' ' -f 1
}
region_changed() { [ "$(region_sum "$1" "$2" "$3" "$4")" != "$5" ]; }
# control_sum, control_changed SUM: the same for the control RECT last placed (RX RY RW RH).
control_sum() { region_sum "$RX" "$RY" "$RW" "$RH"; }
control_changed() { region_changed "$RX" "$RY" "$RW" "$RH" "$1"; }
# first_row_drawn: the list RECT last placed shows something in its first row, which is all
# one colour while the list is empty.
first_row_drawn() {
    (( $(pixels $(( RX + 4 )) $(( RY + 3 )) $(( RW / 2 )) 14 | sort -u | wc -l) > 1 ))
}

# choice_greens: how many pixels of each of the four choice boxes are the program's green (text
# drawn in green leaves many such pixels, anti-aliased edges aside), from one look at the screen.
choice_greens() {
    local j x y w h bottom tops=""
    rect 1320 "${choice_top[0]}" 8295 855 1680 3120
    x=$RX y=$RY w=$RW h=$RH
    for j in 0 1 2 3; do
        rect 1320 "${choice_top[$j]}" 8295 855 1680 3120
        tops+="$(( RY - y )) "
        bottom=$(( RY + RH ))
    done
    pixels "$x" "$y" "$w" $(( bottom - y )) | awk -v w="$w" -v h="$h" -v tops="$tops" '
        BEGIN { split(tops, t, " ") }
        $2 >= 200 && $1 <= 90 && $3 <= 90 {
            row = int((NR - 1) / w)
            for (j = 1; j <= 4; j++) if (row >= t[j] && row < t[j] + h) n[j]++
        }
        END { print n[1] + 0, n[2] + 0, n[3] + 0, n[4] + 0 }'
}

# highlight_band X Y HEIGHT: "top bottom" of the first run of selection-coloured (blue) pixels
# in the screen column X from Y down HEIGHT pixels; empty when there is none.
highlight_band() {
    pixels "$1" "$2" 1 "$3" | awk -v y0="$2" '
        { hl = ($3 >= 140 && $3 - $1 >= 70) }
        hl && !done { if (!s) s = NR; e = NR; next }
        s { done = 1 }
        END { if (s) print y0 + s - 1, y0 + e - 1 }'
}

# ---------------------------------------------------------------------------------------------
# The program

# start_program LOG_NAME: starts the program as a user would (no arguments), with HOME at the
# temporary folder, and waits for its main window; MAIN is its window id.
start_program() {
    local logfile="$tmp/$1.log"
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_AUTO_SCREEN_SCALE_FACTOR \
        -u QT_ENABLE_HIGHDPI_SCALING -u QT_FONT_DPI -u QT_STYLE_OVERRIDE \
        HOME="$home" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$tmp/xdg" \
        LC_ALL=C.UTF-8 LANG=C.UTF-8 \
        "$program" >"$logfile" 2>&1 &
    app_pid=$!
    await_window '^Velmora - R12\.04\.07$' "the main window 'Velmora - R12.04.07'"
    MAIN=$FOUND
}

program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }

# expect_program_end WHAT: the program ends by itself within a few seconds, with status 0.
expect_program_end() {
    end_expected=1
    wait_until 5 "the program did not end after $1" program_ended
    end_expected=0
    local status=0
    wait "$app_pid" || status=$?
    app_pid=""
    (( status == 0 )) || fail "the program ended with status $status after $1"
}

# Main window (client area 11535 x 7575 twips): the controls this test uses.
main_window() { use_window "$MAIN" 11535 7575 main; }
click_name_box()     { click_control 7440 120 3855 525; }
click_in_order()     { click_option 240 240 255 315 4800 -120; }
click_start_next()   { click_control 240 3360 1215 4095; }
click_complete()     { click_control 240 3360 1215 375; }
click_backward()     { click_control 240 3720 615 3705; }
click_forward()      { click_control 840 3720 615 3705; }
click_select_done()  { click_control 120 600 495 3495 1680 3120; }
choice_top=(360 1320 2280 3240)
option_height=(885 825 885 885)
click_choice()       { click_option 840 "${choice_top[$1]}" 8775 "${option_height[$1]}" 1680 3120; }

# ---------------------------------------------------------------------------------------------
# Test files and checks

# write_test FILE NAME: a test file from the arrays STAT, FLUID and ANS.
write_test() {
    local i
    {
        printf '"BOT","%s","Question","Answer"\r\n' "$2"
        for i in "${!FLUID[@]}"; do
            printf '"%d","%s","%s","%s"\r\n' $(( i + 1 )) "${STAT[$i]}" "${FLUID[$i]}" "${ANS[$i]}"
        done
        printf '"EOT",,,\r\n'
    } >"$1"
}

# percent_text RIGHT COUNT: the score cut to two decimals, in its shortest form (83.33, 50, 0).
percent_text() {
    local p=$(( $1 * 10000 / $2 ))
    if (( p % 100 == 0 )); then
        echo $(( p / 100 ))
    elif (( p % 10 == 0 )); then
        echo "$(( p / 100 )).$(( p % 100 / 10 ))"
    else
        printf '%d.%02d\n' $(( p / 100 )) $(( p % 100 ))
    fi
}

# Every line of FILE ends with CR LF, and nothing follows the last line end.
check_crlf() {
    local file=$1 lf cr
    lf=$(tr -cd '\n' <"$file" | wc -c)
    cr=$(grep -c $'\r$' "$file")
    (( lf > 0 && lf == cr )) || fail "${file##*/}: $cr of $lf lines end with CR LF"
    [ "$(tail -c 2 "$file" | od -An -tx1 | tr -d ' \n')" = "0d0a" ] ||
        fail "${file##*/}: does not end with CR LF"
    (( $(tr -cd '\r' <"$file" | wc -c) == lf )) || fail "${file##*/}: holds a CR that ends no line"
}

# results_probe PATTERN [FOLDER]: RESULTS, a file matching PATTERN in FOLDER (by default the
# results folder of the tests folder).
results_probe() {
    RESULTS=$(find "${2:-$home/Test/Results}" -maxdepth 1 -type f -name "$1" | head -n 1)
    [ -n "$RESULTS" ]
}

# check_results FILE NAME TITLE: the results file of the test in STAT/FLUID/ANS, taken In
# Order, checked line by line. Sets RIGHT (number of right answers) and ROWS (the fields of
# each question line, joined by "|").
check_results() {
    local file=$1 name=$2 title=$3 n=${#FLUID[@]}
    local base=${file##*/} lines=() f=() i k line
    check_crlf "$file"
    mapfile -t lines < <(tr -d '\r' <"$file")
    (( ${#lines[@]} == n + 3 )) || fail "$base: ${#lines[@]} lines; expected $(( n + 3 )) (BOR, header, $n questions, EOR)"

    [ "${lines[1]}" = "Question #,Result,Stationary,Question,Correct Answer,Answer Chosen,Choice 1,Choice 2,Choice 3,Choice 4" ] ||
        fail "$base: line 2 is not the header: '${lines[1]}'"
    [ "${lines[n + 2]}" = "EOR" ] || fail "$base: the last line is '${lines[n + 2]}', not EOR"

    RIGHT=0
    ROWS=()
    for (( k = 1; k <= n; k++ )); do
        line=${lines[k + 1]}
        i=$(( k - 1 ))
        IFS=',' read -r -a f <<<"$line"
        (( ${#f[@]} == 10 )) || fail "$base: line $(( k + 2 )) has ${#f[@]} fields, not 10: '$line'"
        [ "${f[0]}" = "$k" ] || fail "$base: line $(( k + 2 )) is numbered '${f[0]}', not $k"
        # In Order: the questions come in the order of the test file.
        [ "${f[2]}" = "${STAT[$i]}" ] || fail "$base: question $k: stationary part '${f[2]}', expected '${STAT[$i]}'"
        [ "${f[3]}" = "${FLUID[$i]}" ] || fail "$base: question $k: '${f[3]}' asked, expected '${FLUID[$i]}' (In Order)"
        [ "${f[4]}" = "${ANS[$i]}" ] || fail "$base: question $k: correct answer '${f[4]}', expected '${ANS[$i]}'"
        # Four different choices, all answers of the test, the right one among them.
        local c seen="|" has_right=0
        for c in "${f[@]:6:4}"; do
            [[ $seen == *"|$c|"* ]] && fail "$base: question $k offers '$c' twice"
            seen+="$c|"
            [ "$c" = "${ANS[$i]}" ] && has_right=1
            [[ $ALL_ANSWERS == *"|$c|"* ]] || fail "$base: question $k offers '$c', which is no answer of the test"
        done
        (( has_right )) || fail "$base: question $k does not offer its answer '${ANS[$i]}'"
        [[ $seen == *"|${f[5]}|"* ]] || fail "$base: question $k: the answer chosen '${f[5]}' is none of its choices"
        if [ "${f[4]}" = "${f[5]}" ]; then
            [ "${f[1]}" = "Correct" ] || fail "$base: question $k was answered right but says '${f[1]}'"
            RIGHT=$(( RIGHT + 1 ))
        else
            [ "${f[1]}" = "Wrong" ] || fail "$base: question $k was answered wrongly but says '${f[1]}'"
        fi
        ROWS+=("$(IFS='|'; echo "${f[*]}")")
    done

    local pct bor=()
    pct=$(percent_text "$RIGHT" "$n")
    IFS=',' read -r -a bor <<<"${lines[0]}"
    (( ${#bor[@]} == 5 )) || fail "$base: line 1 has ${#bor[@]} fields, not 5: '${lines[0]}'"
    [ "${bor[0]}" = "BOR" ] || fail "$base: line 1 does not begin with BOR: '${lines[0]}'"
    [ "${bor[1]}" = "$pct %" ] || fail "$base: line 1 gives '${bor[1]}'; $RIGHT of $n right is '$pct %'"
    [ "${bor[2]}" = "$name" ] || fail "$base: line 1 names '${bor[2]}', the name typed was '$name'"
    [ "${bor[4]}" = "$title" ] || fail "$base: line 1 gives the title '${bor[4]}', expected '$title'"
    local stamp=${bor[3]}
    [ -n "$stamp" ] || fail "$base: line 1 has an empty time stamp"
    [[ $stamp == *[/\\:*?\"\<\>\|]* ]] && fail "$base: the time stamp '$stamp' holds a character a file name cannot hold"
    [ "$base" = "${title}_${name}_${pct} percent_${stamp}_Results.csv" ] ||
        fail "results file name '$base'; from its line 1 it should be '${title}_${name}_${pct} percent_${stamp}_Results.csv'"
}

# ---------------------------------------------------------------------------------------------
# Set-up

for tool in Xvfb xdotool xwininfo import od awk xclip; do
    command -v "$tool" >/dev/null 2>&1 ||
        fail "'$tool' is not installed (bash scripts/dev.sh test installs xvfb, xdotool, x11-utils, imagemagick and xclip)"
done
[ -x "$program" ] || fail "no program at $program"
mkdir -p "$out" || fail "cannot create $out"
rm -rf "$out"/e2e-*.png "$out/e2e-failure-Test"

tmp=$(mktemp -d "${TMPDIR:-/tmp}/velmora-e2e.XXXXXX") || fail "cannot create a temporary folder"
home="$tmp/home"
mkdir -p "$home" "$tmp/xdg" && chmod 700 "$tmp/xdg"

# Xvfb picks a free display itself and writes its number to file descriptor 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
display_ready() { kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended at start"; grep -q '^[0-9]' "$tmp/display"; }
wait_until 10 "Xvfb gave no display number" display_ready
DISPLAY=":$(head -n 1 "$tmp/display")"
export DISPLAY
log "X server on display $DISPLAY, HOME=$home"

# ---------------------------------------------------------------------------------------------
# Run 1: a student takes a six-question test by hand.

STAT=("The Capital of :" "The Capital of :" "The Capital of :" "The Capital of :" "The Capital of :" "The Capital of :")
FLUID=(Alabama Alaska Arizona Arkansas California Colorado)
ANS=(Montgomery Juneau Phoenix "Little Rock" Sacramento Denver)
six_stat=("${STAT[@]}") six_fluid=("${FLUID[@]}") six_ans=("${ANS[@]}")
answers_of() { ALL_ANSWERS="|"; local a; for a in "${ANS[@]}"; do ALL_ANSWERS+="$a|"; done; }

run1() {
    log "run 1: a six-question test answered by clicking"
    STAT=("${six_stat[@]}") FLUID=("${six_fluid[@]}") ANS=("${six_ans[@]}")
    answers_of
    start_program run1
    [ -d "$home/Test/Tests/NewTest" ] && [ -d "$home/Test/Tests/Results" ] && [ -d "$home/Test/Results" ] ||
        fail "the program did not create its data folders under $home/Test"
    write_test "$home/Test/Tests/Capitals6.csv" StateCapitals

    main_window
    focus "$MAIN" main
    click_name_box
    type_text "Jane Doe"
    click_in_order
    menu f t
    await_window '^Load Test File$' "the test file chooser 'Load Test File' (File > Take Test by Alt+F, T)"
    local chooser=$FOUND
    use_window "$chooser" 3735 5940 chooser
    # The first row of the file list: the only test in the tests folder.
    rect 0 3120 3735 2820
    wait_until 5 "the chooser's file list shows no Capitals6.csv" first_row_drawn
    click_at $(( RX + 40 )) $(( RY + 9 ))
    wait_until 5 "the chooser did not close after a click on Capitals6.csv" window_gone '^Load Test File$'

    main_window
    # The screenshot shows the first question with its first choice picked: each of the two
    # clicks is seen drawn before the next step.
    rect 840 "${choice_top[0]}" 8775 "${option_height[0]}" 1680 3120
    local q shown
    shown=$(control_sum)
    click_start_next
    rect 840 "${choice_top[0]}" 8775 "${option_height[0]}" 1680 3120
    wait_until 5 "START did not show the first question's choices" control_changed "$shown"
    shown=$(control_sum)
    for (( q = 0; q < 6; q++ )); do
        if (( q == 0 )); then
            click_choice 0
            rect 840 "${choice_top[0]}" 8775 "${option_height[0]}" 1680 3120
            wait_until 5 "a click on the first choice did not mark it" control_changed "$shown"
            screenshot "$MAIN" e2e-question.png
        else
            click_choice 0
        fi
        click_select_done
        (( q < 5 )) && click_start_next
    done
    wait_until 30 "no results file appeared in $home/Test/Results after the sixth answer" \
        results_probe 'StateCapitals_Jane Doe_*_Results.csv'
    local file=$RESULTS
    (( $(find "$home/Test/Results" -type f | wc -l) == 1 )) || fail "more than one results file after one test"
    check_results "$file" "Jane Doe" StateCapitals
    local f=()
    for (( q = 0; q < 6; q++ )); do
        IFS='|' read -r -a f <<<"${ROWS[$q]}"
        [ "${f[5]}" = "${f[6]}" ] || fail "question $(( q + 1 )): the answer chosen '${f[5]}' is not choice 1 '${f[6]}', the one clicked"
    done
    log "run 1: results file checked: $RIGHT of 6 right, ${file##*/}"

    # Review: the right answer of the question shown is the one choice in green.
    green_slot() {
        local k=$1 j g=()
        IFS='|' read -r -a f <<<"${ROWS[$k]}"
        read -r -a g <<<"$(choice_greens)"
        for j in 0 1 2 3; do
            if [ "${f[6 + j]}" = "${f[4]}" ]; then
                (( g[j] > 20 )) || return 1
            else
                (( g[j] == 0 )) || return 1
            fi
        done
    }
    expect_review() {
        wait_until 5 "review of question $(( $1 + 1 )): its right answer is not the one choice shown in green" green_slot "$1"
    }
    # The fluid part's box tells the questions apart on the screen: each review position shows
    # its own question, and going back and forth shows the same one again.
    fluid_sum() { rect 6720 2040 4575 880; pixels "$RX" "$RY" "$RW" "$RH" | md5sum | cut -d ' ' -f 1; }
    fluid_is() { [ "$(fluid_sum)" = "$1" ]; }
    fluid_changed() { [ "$(fluid_sum)" != "$1" ]; }
    local seen=() k=5 before a b
    expect_review 5
    seen[5]=$(fluid_sum)
    for (( q = 0; q < 6; q++ )); do
        before=$(fluid_sum)
        click_backward
        if (( k > 0 )); then
            k=$(( k - 1 ))
            wait_until 5 "< in the review of question $(( k + 2 )) did not change the question shown" fluid_changed "$before"
            expect_review $k
            seen[k]=$(fluid_sum)
        else
            hold_for 500 "< in the review of question 1 changed the question shown" fluid_is "$before"
            expect_review 0
        fi
    done
    for (( a = 0; a < 6; a++ )); do
        for (( b = a + 1; b < 6; b++ )); do
            [ "${seen[a]}" != "${seen[b]}" ] || fail "the review showed questions $(( a + 1 )) and $(( b + 1 )) alike"
        done
    done
    screenshot "$MAIN" e2e-review.png
    for (( q = 0; q < 6; q++ )); do
        before=$(fluid_sum)
        click_forward
        if (( k < 5 )); then
            k=$(( k + 1 ))
            wait_until 5 "> in the review did not show question $(( k + 1 )) as it was shown before" fluid_is "${seen[k]}"
            expect_review $k
        else
            hold_for 500 "> in the review of the last question changed the question shown" fluid_is "$before"
            expect_review 5
        fi
    done
    log "run 1: review stepped with < and > through all six questions"
    click_complete
    expect_program_end "Complete"
    log "run 1: passed ($(( SECONDS - run_started )) s)"
}

# ---------------------------------------------------------------------------------------------
# Run 2: "demo player" on the largest test the program takes.

# big_test: STAT, FLUID and ANS of the 498-question test Big498.
big_test() {
    STAT=() FLUID=() ANS=()
    local i
    for (( i = 1; i <= 498; i++ )); do
        STAT+=("Code of :") FLUID+=("Item $i") ANS+=("Code $i")
    done
}

# demo_player_starts_first_test RUN WHAT: a fresh program, "demo player" typed, In Order, File >
# Take Test, a click on the first file of the chooser's list (WHAT names it in the failure), which
# must close the chooser, and START.
demo_player_starts_first_test() {
    start_program "run$1"
    main_window
    focus "$MAIN" main
    click_name_box
    type_text "demo player"
    click_in_order
    menu f t
    await_window '^Load Test File$' "the test file chooser (run $1)"
    use_window "$FOUND" 3735 5940 chooser
    rect 0 3120 3735 2820
    wait_until 5 "the chooser's file list shows no $2" first_row_drawn
    click_at $(( RX + 40 )) $(( RY + 9 ))
    wait_until 5 "the chooser did not close after a click on $2" window_gone '^Load Test File$'
    main_window
    click_start_next
}

run2() {
    log "run 2: demo player on a 498-question test"
    big_test
    answers_of
    # Big498 comes before Capitals6 in the chooser's list.
    mkdir -p "$home/Test/Tests"
    write_test "$home/Test/Tests/Big498.csv" Big498
    demo_player_starts_first_test 2 "Big498.csv"
    wait_until 30 "no results file for demo player appeared in $home/Test/Results after START" \
        results_probe 'Big498_demo player_*_Results.csv'
    local file=$RESULTS
    check_results "$file" "demo player" Big498
    (( RIGHT == 498 )) || fail "demo player answered $RIGHT of 498 right"
    head -n 1 "$file" | grep -q '^BOR,100 %,demo player,' || fail "line 1 of ${file##*/} does not begin with 'BOR,100 %,demo player,'"
    log "run 2: results file checked: 498 questions, all Correct"
    click_complete
    expect_program_end "Complete (run 2)"
    log "run 2: passed ($(( SECONDS - run_started )) s)"
}

# ---------------------------------------------------------------------------------------------
# Run 3: a test typed in the test creator.

creator_name="Unit 3: Verbs?"
creator_clean="Unit3Verbs"
creator_stat='Say "yes" in:'
creator_fluid=(French German Spanish "Dutch")
creator_ans=(oui ja "si, claro" "ja, zeker")

# creator_test: appends to STAT, FLUID and ANS the test typed in the creator, as it is saved
# (double quotes become apostrophes).
creator_test() {
    local i
    for i in "${!creator_fluid[@]}"; do
        STAT+=("${creator_stat//\"/\'}") FLUID+=("${creator_fluid[$i]}") ANS+=("${creator_ans[$i]}")
    done
}

run3() {
    log "run 3: a test typed in the test creator"
    start_program run34
    main_window
    focus "$MAIN" main
    menu f m
    await_window '^Test Creator for Velmora$' "the test creator 'Test Creator for Velmora' (File > Make Test by Alt+F, M)"
    local creator=$FOUND
    use_window "$creator" 10635 7770 creator
    focus "$creator" creator
    # The keyboard alone: the name, Enter, the stationary part, Enter, then for each question
    # the fluid part, Enter, the answer, Enter. "Check to Re-Use" keeps the stationary part.
    type_text "$creator_name"
    key Return
    type_text "$creator_stat"
    key Return
    local i
    local typed
    for i in "${!creator_fluid[@]}"; do
        type_text "${creator_fluid[$i]}"
        key Return
        type_text "${creator_ans[$i]}"
        typed=$(window_sum "$creator")
        key Return
    done
    # The screenshot shows the creator once it has taken the last question.
    wait_until 5 "the creator showed no change after the last answer and Enter" window_changed "$creator" "$typed"
    screenshot "$creator" e2e-creator.png
    click_control 6840 6720 3615 855
    local file="$home/Test/Tests/NewTest/$creator_clean.csv"
    file_probe() { [ -s "$1" ]; }
    wait_until 5 "the creator wrote no file $file after DONE" file_probe "$file"
    # DONE tells where the test went in a message over the creator, under the creator's
    # caption; Enter closes it.
    message_probe() {
        FOUND=$(xdotool search --onlyvisible --name '^Test Creator for Velmora$' 2>/dev/null |
            grep -vx "$creator" | head -n 1)
        [ -n "$FOUND" ]
    }
    wait_until 5 "DONE showed no message of the saved test" message_probe
    focus "$FOUND" "DONE's message"
    key Return
    wait_until 5 "the creator did not close after DONE" window_gone '^Test Creator for Velmora$'
    STAT=() FLUID=() ANS=()
    creator_test
    write_test "$tmp/expected-creator.csv" "$creator_clean"
    if ! cmp -s "$tmp/expected-creator.csv" "$file"; then
        printf 'e2e: expected:\n' >&2; od -c "$tmp/expected-creator.csv" | head -n 20 >&2
        printf 'e2e: written:\n' >&2; od -c "$file" | head -n 20 >&2
        fail "the creator's file $file differs from the test typed"
    fi
    log "run 3: $file checked byte by byte"
    log "run 3: passed ($(( SECONDS - run_started )) s)"
}

# ---------------------------------------------------------------------------------------------
# Run 4: two tests combined (same program as run 3).

run4() {
    log "run 4: two tests combined"
    # The tests to combine, when the runs that make them were left out.
    if [ ! -f "$home/Test/Tests/Big498.csv" ]; then
        mkdir -p "$home/Test/Tests/NewTest"
        big_test
        write_test "$home/Test/Tests/Big498.csv" Big498
    fi
    if [ ! -f "$home/Test/Tests/NewTest/$creator_clean.csv" ]; then
        STAT=() FLUID=() ANS=()
        creator_test
        write_test "$home/Test/Tests/NewTest/$creator_clean.csv" "$creator_clean"
    fi
    [ -n "$app_pid" ] || start_program run4
    main_window
    focus "$MAIN" main
    menu f c
    await_window '^Combine Tests$' "the combine window 'Combine Tests' (File > Combine Tests by Alt+F, C)"
    local combine=$FOUND
    use_window "$combine" 5310 7560 combine
    focus "$combine" combine
    click_control 120 1080 5055 525
    type_text "Two Sets?"

    # The folder list starts at c:\Test: the rows are c:\, Test (the folder shown, selected),
    # then its folders Results and Tests. The rows' heights depend on the font and the icons, so
    # they are found from the selection's colour: one click selects Results, the row below the
    # selection, and a double-click on the row below that one enters Tests.
    rect 120 3960 5055 1440
    local col=$(( RX + RW * 2 / 3 )) top=$RY height=$RH band=() band2=() band3=()
    band_probe() { read -r -a BAND <<<"$(highlight_band "$col" "$top" "$height")"; (( ${#BAND[@]} == 2 )); }
    band_moved() { band_probe && (( BAND[0] > $1 )); }
    wait_until 5 "no selected row in the combine window's folder list" band_probe
    band=("${BAND[@]}")
    click_at $(( RX + 60 )) $(( band[1] + 5 ))
    wait_until 5 "a click below the selected folder row did not select the next row" band_moved "${band[1]}"
    band2=("${BAND[@]}")
    double_click_at $(( RX + 60 )) $(( band2[1] + 6 ))
    # Inside c:\Test\Tests the folder shown is the third row, where Results was before.
    band_entered() { band_probe && (( BAND[0] == band2[0] )); }
    wait_until 5 "a double-click on 'Tests' in the folder list did not enter it" band_entered
    band3=("${BAND[@]}")
    rect 120 5880 5055 1530
    wait_until 5 "the file list shows no Big498.csv in c:\\Test\\Tests" first_row_drawn
    rect 120 2520 5055 1020
    local added
    added=$(control_sum)
    rect 120 5880 5055 1530
    click_at $(( RX + 40 )) $(( RY + 9 ))          # Big498.csv, first in c:\Test\Tests
    rect 120 2520 5055 1020
    wait_until 5 "a click on Big498.csv did not add it to the tests to combine" control_changed "$added"
    rect 120 5880 5055 1530
    local listed
    listed=$(control_sum)
    # Its folders come below it: NewTest first.
    rect 120 3960 5055 1440
    double_click_at $(( RX + 60 )) $(( band3[1] + 6 ))
    rect 120 5880 5055 1530
    wait_until 5 "a double-click on 'NewTest' in the folder list did not list its tests" control_changed "$listed"
    # Unit3Verbs.csv, the only test in NewTest, picked by a double-click as users often do: it
    # is added once, so its questions are combined once.
    double_click_at $(( RX + 40 )) $(( RY + 9 ))
    rect 3840 1680 1335 735
    local caption
    caption=$(control_sum)
    click_control 3840 1680 1335 735                # Load
    local file="$home/Test/Tests/NewTest/TwoSets.csv"
    file_probe() { [ -s "$1" ]; }
    wait_until 5 "the combine window wrote no file $file after Load" file_probe "$file"
    rect 3840 1680 1335 735
    wait_until 5 "the combine window's Load did not become DONE" control_changed "$caption"
    screenshot "$combine" e2e-combine.png

    # Big498's questions, then the creator's, numbered 1 to 502.
    big_test
    creator_test
    write_test "$tmp/expected-combined.csv" TwoSets
    if ! cmp -s "$tmp/expected-combined.csv" "$file"; then
        diff <(tr -d '\r' <"$tmp/expected-combined.csv") <(tr -d '\r' <"$file") | head -n 20 >&2
        fail "the combined file $file is not Big498's 498 questions and the creator's 4, numbered 1 to 502"
    fi
    log "run 4: $file checked byte by byte (502 questions)"
    click_control 3840 1680 1335 735                # now DONE
    wait_until 5 "the combine window did not close after DONE" window_gone '^Combine Tests$'

    main_window
    focus "$MAIN" main
    menu f x
    expect_program_end "File > Exit"
    log "run 4: passed ($(( SECONDS - run_started )) s)"
}

# ---------------------------------------------------------------------------------------------
# Run 5: a newcomer's first start takes a sample test.

# read_test FILE: STAT, FLUID and ANS from a test file the program wrote (no commas inside).
read_test() {
    STAT=() FLUID=() ANS=()
    local n s f a
    while IFS=',' read -r n s f a; do
        n=${n//\"/} s=${s//\"/} f=${f//\"/} a=${a//\"/}
        a=${a%$'\r'}
        [ "$n" = BOT ] && continue
        [ "$n" = EOT ] && break
        STAT+=("$s") FLUID+=("$f") ANS+=("$a")
    done <"$1"
}

run5() {
    log "run 5: a newcomer takes a sample test on the first start"
    local home_before=$home
    home="$tmp/home-newcomer"
    mkdir -p "$home"
    start_program run5
    local samples="$home/Test/Tests/Samples" s
    for s in ElementSymbols StateCapitals WorldCapitals; do
        [ -s "$samples/$s.csv" ] || fail "the first start wrote no sample $samples/$s.csv"
    done
    read_test "$samples/ElementSymbols.csv"
    answers_of
    local n=${#FLUID[@]}
    (( n >= 30 )) || fail "ElementSymbols.csv holds $n questions"

    main_window
    focus "$MAIN" main
    click_name_box
    type_text "New Student"
    click_in_order
    menu f t
    await_window '^Load Test File$' "the test file chooser (run 5)"
    local chooser=$FOUND
    use_window "$chooser" 3735 5940 chooser
    # The folder list shows c:\, Test, Tests (selected), then NewTest, Results and Samples: three
    # clicks each select the row below, and a double-click enters Samples.
    rect 0 360 3735 2340
    local col=$(( RX + RW * 2 / 3 )) top=$RY height=$RH k
    band_probe() { read -r -a BAND <<<"$(highlight_band "$col" "$top" "$height")"; (( ${#BAND[@]} == 2 )); }
    band_moved() { band_probe && (( BAND[0] > $1 )); }
    wait_until 5 "no selected row in the chooser's folder list" band_probe
    for (( k = 0; k < 3; k++ )); do
        local below=$(( BAND[1] + 5 ))
        click_at $(( RX + 60 )) "$below"
        wait_until 5 "a click below the selected folder row did not select the next row" band_moved $(( below - 6 ))
    done
    double_click_at $(( RX + 60 )) $(( (BAND[0] + BAND[1]) / 2 ))
    # The tests folder itself holds no test in a fresh home, so only in Samples does a click on
    # the first row of the file list pick a test and close the chooser.
    rect 0 3120 3735 2820
    wait_until 5 "a double-click on 'Samples' did not list its tests" first_row_drawn
    click_at $(( RX + 40 )) $(( RY + 9 ))          # ElementSymbols.csv, first of the samples
    wait_until 5 "the chooser did not close after a click on the first file of Samples (was the folder entered?)" \
        window_gone '^Load Test File$'

    main_window
    click_start_next
    local q
    for (( q = 0; q < n; q++ )); do
        click_choice 0
        click_select_done
        (( q < n - 1 )) && click_start_next
    done
    # The clicks go out faster than a busy machine may answer them; the program works through
    # them in order, so the results file can come some seconds after the last one.
    wait_until 30 "no results file appeared in $home/Test/Tests/Results after the last answer" \
        results_probe 'ElementSymbols_New Student_*_Results.csv' "$home/Test/Tests/Results"
    check_results "$RESULTS" "New Student" ElementSymbols
    log "run 5: results file checked: $RIGHT of $n right, ${RESULTS##*/}"
    click_complete
    expect_program_end "Complete (run 5)"
    home=$home_before
    log "run 5: passed ($(( SECONDS - run_started )) s)"
}

# ---------------------------------------------------------------------------------------------
# Runs 6 and 7: tests as spreadsheets write them (the files of tests/check/writers).

writer_files="$(cd "$(dirname "${BASH_SOURCE[0]}")/../check/writers" && pwd)"

# results_show FILE STATIONARY FLUID ANSWER: a question line of the results file shows the
# three texts side by side (stationary part, question, correct answer), whether the results
# file writes them plain or each quoted with its quotes doubled.
results_show() {
    local plain="$2,$3,$4" quoted="" t
    for t in "$2" "$3" "$4"; do quoted+=",\"${t//\"/\"\"}\""; done
    grep -qF -e ",$plain," -e "$quoted," "$1"
}

# run_writer_file RUN FILE STATIONARY|FLUID|ANSWER...: "demo player" takes the test FILE, picked
# in the chooser; the results file must show each question given with exactly those texts.
run_writer_file() {
    local run=$1 name=$2 q parts=()
    shift 2
    log "run $run: demo player on $name, as a spreadsheet writes it"
    mkdir -p "$home/Test/Tests"
    # Named to come first in the chooser's list.
    local picked="$home/Test/Tests/0-$name"
    cp "$writer_files/$name" "$picked" || fail "no test file $writer_files/$name"
    demo_player_starts_first_test "$run" "0-$name: the program took it for no test"
    wait_until 30 "no results file for demo player appeared in $home/Test/Results (run $run)" \
        results_probe 'StateCapitals_demo player_*_Results.csv'
    local file=$RESULTS
    (( $(tr -d '\r' <"$file" | wc -l) == 9 )) || fail "${file##*/}: not 9 lines (BOR, header, 6 questions, EOR)"
    head -n 1 "$file" | grep -q '^BOR,100 %,demo player,' || fail "line 1 of ${file##*/} does not begin with 'BOR,100 %,demo player,'"
    for q in "$@"; do
        IFS='|' read -r -a parts <<<"$q"
        results_show "$file" "${parts[@]}" ||
            fail "${file##*/}: no question line shows '${parts[0]}', '${parts[1]}', '${parts[2]}'"
    done
    log "run $run: results file shows the texts as written: ${file##*/}"
    click_complete
    expect_program_end "Complete (run $run)"
    rm -f "$picked" "$file"
    log "run $run: passed ($(( SECONDS - run_started )) s)"
}

# ---------------------------------------------------------------------------------------------
# Run 8: the test editor opens a test, edits, undoes, saves and closes with its prompt.

# has_icon WINDOW: the window hands the desktop an icon.
has_icon() { xprop -id "$1" _NET_WM_ICON 2>/dev/null | grep -q '^_NET_WM_ICON(CARDINAL) = '; }

# editor_title_is PATTERN: the editor's window title matches (the mark * shows unsaved changes).
editor_title_is() { [[ "$(xdotool getwindowname "$EDITOR_WIN" 2>/dev/null)" =~ $1 ]]; }

run_editor() {
    log "run 8: the test editor"
    command -v xprop >/dev/null 2>&1 || fail "'xprop' is not installed (x11-utils)"
    [ -x "$editor" ] || fail "no test editor at $editor"
    start_program run8-main
    has_icon "$MAIN" || fail "the main window has no icon (_NET_WM_ICON)"
    focus "$MAIN" main
    menu f x
    expect_program_end "File > Exit (run 8)"

    STAT=() FLUID=() ANS=()
    local i
    for i in Alabama Alaska Arizona Arkansas California Colorado; do
        STAT+=("The Capital of :") FLUID+=("$i") ANS+=("Capital of $i")
    done
    local file="$home/Test/Tests/Edit6.csv"
    mkdir -p "$home/Test/Tests"
    write_test "$file" Edit6
    env -u QT_SCALE_FACTOR -u QT_STYLE_OVERRIDE HOME="$home" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb \
        XDG_RUNTIME_DIR="$tmp/xdg" LC_ALL=C.UTF-8 LANG=C.UTF-8 \
        "$editor" "$file" >"$tmp/run8.log" 2>&1 &
    app_pid=$!
    await_window '^Edit6\.csv .* Velmora Test Editor$' "the editor's window 'Edit6.csv - Velmora Test Editor'"
    EDITOR_WIN=$FOUND
    has_icon "$EDITOR_WIN" || fail "the editor's window has no icon (_NET_WM_ICON)"
    focus "$EDITOR_WIN" editor
    # The first cell is current: Right to the question, typing replaces it, Enter moves down.
    key Right
    type_text "Alabama State"
    key Return
    type_text "Wrong"
    key Return
    wait_until 5 "the title shows no unsaved changes after typing" editor_title_is '^Edit6\.csv\*'
    key ctrl+z
    key ctrl+s
    wait_until 5 "the title still shows unsaved changes after Ctrl+S" editor_title_is '^Edit6\.csv '
    FLUID[0]="Alabama State"
    write_test "$tmp/expected-edit.csv" Edit6
    file_same() { cmp -s "$1" "$2"; }
    wait_until 5 "the saved $file is not the test as edited (question 1 changed, the undone edit left out)" \
        file_same "$tmp/expected-edit.csv" "$file"
    log "run 8: $file checked byte by byte after the edit, the undo and Ctrl+S"

    # Unsaved again (question 3's answer: the undo made its cell, in the second row, current):
    # Ctrl+W asks; Escape is Cancel and keeps the window and the file.
    key Down
    key Right
    type_text "Tucson"
    key Return
    key ctrl+w
    await_window '^Velmora Test Editor$' "the question before closing with changes not saved"
    local box=$FOUND
    focus "$box" "Save, Discard or Cancel"
    key Escape
    wait_until 5 "Escape did not close the question" window_gone '^Velmora Test Editor$'
    window_probe 'Velmora Test Editor$' || fail "Cancel closed the editor"
    file_same "$tmp/expected-edit.csv" "$file" || fail "Cancel wrote the file"
    # Enter is the question's default, Save: the file is written and the program ends.
    focus "$EDITOR_WIN" editor
    key ctrl+w
    await_window '^Velmora Test Editor$' "the question before closing (again)"
    focus "$FOUND" "Save, Discard or Cancel"
    key Return
    expect_program_end "Save in the question on closing"
    ANS[2]="Tucson"
    write_test "$tmp/expected-edit.csv" Edit6
    file_same "$tmp/expected-edit.csv" "$file" ||
        fail "Save on closing did not write the edited test into $file"
    log "run 8: Ctrl+W asked; Cancel kept everything, Save wrote $file and closed"
    log "run 8: passed ($(( SECONDS - run_started )) s)"
}

# ---------------------------------------------------------------------------------------------
# Run 9: the class window sees an attempt arrive.

# exported_holds FILE TEXT: the export FILE is there, whole, and holds TEXT.
exported_holds() { [ -s "$1" ] && grep -q -- "$2" "$1"; }

# export_attempts FILE: File > Export Attempts in the class window, FILE typed into the dialog.
export_attempts() {
    focus "$CLASS_WIN" class
    read_geometry "$CLASS_WIN"
    # The menu opens below the menu bar, over the filters at the window's top left.
    CX=$GX CY=$(( GY + 30 ))
    menu f a
    await_window '^Export Attempts$' "the class window's dialog 'Export Attempts'"
    focus "$FOUND" "Export Attempts"
    type_text "$1"
    key Return
    wait_until 5 "the dialog 'Export Attempts' did not close" window_gone '^Export Attempts$'
}

run_class() {
    log "run 9: a test taken in the main program arrives in the class window"
    [ -x "$class" ] || fail "no class window program at $class"
    # A home of its own, so the chooser's first test is the one written here.
    local home_before=$home
    home="$tmp/home-class"
    STAT=("${six_stat[@]}") FLUID=("${six_fluid[@]}") ANS=("${six_ans[@]}")
    mkdir -p "$home/Test/Tests" "$home/Test/Results" "$home/Test/Tests/Results"
    write_test "$home/Test/Tests/Capitals6.csv" StateCapitals
    env -u QT_SCALE_FACTOR -u QT_STYLE_OVERRIDE HOME="$home" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb \
        XDG_RUNTIME_DIR="$tmp/xdg" LC_ALL=C.UTF-8 LANG=C.UTF-8 \
        "$class" >"$tmp/run9-class.log" 2>&1 &
    class_pid=$!
    await_window '^Velmora Class Results$' "the class window 'Velmora Class Results'"
    CLASS_WIN=$FOUND
    has_icon "$CLASS_WIN" || fail "the class window has no icon (_NET_WM_ICON)"

    demo_player_starts_first_test 9 "Capitals6.csv"
    wait_until 10 "no results file for demo player appeared in $home/Test/Results" \
        results_probe 'StateCapitals_demo player_*_Results.csv'
    click_complete
    expect_program_end "Complete (run 9)"
    log "run 9: the main program wrote ${RESULTS##*/}"

    # The attempt shows within the poll's time: each export is of what the window shows then.
    local n exported=""
    for n in 1 2 3 4; do
        export_attempts "$tmp/attempts-$n.csv"
        wait_until 5 "File > Export Attempts wrote no $tmp/attempts-$n.csv" [ -s "$tmp/attempts-$n.csv" ]
        if exported_holds "$tmp/attempts-$n.csv" ',demo player,'; then
            exported="$tmp/attempts-$n.csv"
            break
        fi
    done
    [ -n "$exported" ] || fail "the class window's attempts never held demo player's attempt"
    grep -q '^StateCapitals,.*,demo player,6,6,100,' "$exported" ||
        fail "the exported attempt is not demo player's 6 of 6 at StateCapitals: $(cat "$exported")"
    log "run 9: the class window exported demo player's attempt (export $n)"
    focus "$CLASS_WIN" class
    key ctrl+q
    class_ended() { ! kill -0 "$class_pid" 2>/dev/null; }
    wait_until 5 "Ctrl+Q did not end the class window" class_ended
    wait "$class_pid" 2>/dev/null
    class_pid=""
    home=$home_before
    log "run 9: passed ($(( SECONDS - run_started )) s)"
}

# ---------------------------------------------------------------------------------------------
# Run 10: a question bank's own wrong answers, from velmora-convert to the student's screen.

# choice_text SLOT: TEXT, what choice box SLOT shows, copied as a user copies it (a click into
# the box, Ctrl+A, Ctrl+C) and read from the clipboard, once the clipboard holds something new.
clipboard_is_new() { TEXT=$(xclip -o -selection clipboard 2>/dev/null); [ -n "$TEXT" ] && [ "$TEXT" != "$1" ]; }
choice_text() {
    printf '%s' "(nothing copied)" | xclip -i -selection clipboard 2>/dev/null
    rect 1320 "${choice_top[$1]}" 8295 855 1680 3120
    click_at $(( RX + RW / 2 )) $(( RY + RH / 2 ))
    key ctrl+a ctrl+c
    wait_until 5 "choice box $(( $1 + 1 )) gave the clipboard no text" clipboard_is_new "(nothing copied)"
}

# sorted_set TEXT...: the texts sorted, one a line.
sorted_set() { printf '%s\n' "$@" | LC_ALL=C sort; }

run10() {
    log "run 10: a GIFT bank converted and taken shows its own wrong answers"
    [ -x "$convert" ] || fail "no velmora-convert at $convert"
    command -v xclip >/dev/null || fail "'xclip' is not installed (bash scripts/dev.sh test installs it)"
    local home_before=$home
    home="$tmp/home-bank"
    mkdir -p "$home/Test/Tests" "$home/Test/Results" "$home/Test/Tests/Results"
    # Six questions; the second has two wrong answers, the first five (two past those kept).
    local q=("Which pigment makes leaves green?" "What carries the genetic code?"
             "What is a group of similar cells?" "Cell division for growth?"
             "The powerhouse of the cell?" "Water moving through a membrane?")
    local right=(Chlorophyll DNA "A tissue" Mitosis Mitochondrion Osmosis)
    local wrong=("Carotene|Melanin|Haemoglobin" "Protein|Lipid" "An organ|A system|An organism"
                 "Meiosis|Fission|Budding" "Nucleus|Ribosome|Vacuole" "Diffusion|Transpiration|Fusion")
    local bank="$tmp/biology.gift" i w parts=()
    {
        printf '// Biology\n'
        for i in "${!q[@]}"; do
            IFS='|' read -r -a parts <<<"${wrong[$i]}"
            printf '\n::Q%d:: %s {=%s' $(( i + 1 )) "${q[$i]}" "${right[$i]}"
            for w in "${parts[@]}"; do printf ' ~%s' "$w"; done
            # More than a test keeps: the first three are kept.
            [ "$i" = 0 ] && printf ' ~Keratin ~Lignin'
            printf '}\n'
        done
    } >"$bank"
    "$convert" "$bank" "$home/Test/Tests/Biology.csv" >"$tmp/run10-convert.log" 2>&1 ||
        fail "velmora-convert did not make the test: $(cat "$tmp/run10-convert.log")"
    grep -q '^"BOW",' "$home/Test/Tests/Biology.csv" ||
        fail "the converted test keeps no wrong answers: $(cat "$home/Test/Tests/Biology.csv")"

    start_program run10
    main_window
    focus "$MAIN" main
    click_name_box
    type_text "Ann Lee"
    click_in_order
    menu f t
    await_window '^Load Test File$' "the test file chooser (run 10)"
    use_window "$FOUND" 3735 5940 chooser
    rect 0 3120 3735 2820
    wait_until 5 "the chooser's file list shows no Biology.csv" first_row_drawn
    click_at $(( RX + 40 )) $(( RY + 9 ))
    wait_until 5 "the chooser did not close after a click on Biology.csv" window_gone '^Load Test File$'

    main_window
    local shown k j c
    rect 840 "${choice_top[0]}" 8775 "${option_height[0]}" 1680 3120
    shown=$(control_sum)
    click_start_next
    rect 840 "${choice_top[0]}" 8775 "${option_height[0]}" 1680 3120
    wait_until 5 "START did not show the first question's choices" control_changed "$shown"
    local screen=()
    for (( k = 0; k < 6; k++ )); do
        local texts=()
        for j in 0 1 2 3; do
            choice_text "$j"
            texts+=("$TEXT")
        done
        screen[k]=$(IFS='|'; echo "${texts[*]}")
        IFS='|' read -r -a parts <<<"${wrong[$k]}"
        if (( ${#parts[@]} == 3 )); then
            [ "$(sorted_set "${texts[@]}")" = "$(sorted_set "${right[$k]}" "${parts[@]}")" ] ||
                fail "question $(( k + 1 )) shows '${screen[k]}', not its answer and its own wrong answers '${right[$k]}|${wrong[$k]}'"
        else
            # Two of its own, and one other question's answer drawn.
            local rest=() other=0
            for c in "${texts[@]}"; do
                [ "$c" = "${right[$k]}" ] || [[ "|${wrong[$k]}|" == *"|$c|"* ]] || rest+=("$c")
            done
            for c in "${right[@]}"; do [ "${rest[0]:-}" = "$c" ] && other=1; done
            (( ${#rest[@]} == 1 && other )) ||
                fail "question $(( k + 1 )) shows '${screen[k]}': not its answer, its two own wrong answers and one drawn answer"
        fi
        click_choice 0
        click_select_done
        (( k < 5 )) && click_start_next
    done
    log "run 10: the four choices of each question read back off the screen"
    wait_until 30 "no results file appeared in $home/Test/Results after the sixth answer" \
        results_probe 'Biology_Ann Lee_*_Results.csv'
    local lines=() f=()
    check_crlf "$RESULTS"
    mapfile -t lines < <(tr -d '\r' <"$RESULTS")
    (( ${#lines[@]} == 9 )) || fail "${RESULTS##*/}: ${#lines[@]} lines, not 9"
    for (( k = 0; k < 6; k++ )); do
        IFS=',' read -r -a f <<<"${lines[k + 2]}"
        [ "${f[4]}" = "${right[$k]}" ] || fail "results: question $(( k + 1 )): correct answer '${f[4]}', expected '${right[$k]}'"
        [ "$(IFS='|'; echo "${f[*]:6:4}")" = "${screen[k]}" ] ||
            fail "results: question $(( k + 1 )) records the choices '$(IFS='|'; echo "${f[*]:6:4}")', the screen showed '${screen[k]}'"
    done
    log "run 10: results file checked: the choices as shown, ${RESULTS##*/}"
    click_complete
    expect_program_end "Complete (run 10)"
    home=$home_before
    log "run 10: passed ($(( SECONDS - run_started )) s)"
}

for r in $runs; do
    run_started=$SECONDS
    case $r in
        1) run1 ;;
        2) run2 ;;
        3) run3 ;;
        4) run4 ;;
        5) run5 ;;
        6) run_writer_file 6 doubled-quotes-all.csv \
               'Say "yes", then: capital of|Alabama|Montgomery' \
               'Say "yes", then: capital of|Colorado|Denver' ;;
        7) run_writer_file 7 utf16-le.csv 'The Capital of :|Zürich|Zürich' \
               'The Capital of :|São Paulo|São Paulo' 'The Capital of :|Bayern|München' ;;
        8) run_editor ;;
        9) run_class ;;
        10) run10 ;;
        *) fail "no run '$r'" ;;
    esac
done
log "all runs passed ($runs) in $(( SECONDS - started )) s"
