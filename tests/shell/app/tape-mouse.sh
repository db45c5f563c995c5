#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tape in the real program under openbox on an X server of the test's
# own: --tape shows it at the start; a double click on the display shows it
# and another hides it, while one on the indicator leaves it; once shown it
# stays beside the calculator as the calculator zooms, extends and moves.
# Usage: tape-mouse.sh PROGRAM
set -euo pipefail
shopt -s inherit_errexit
program=$1
. "$(dirname "${BASH_SOURCE[0]}")/../../support/x11-session.sh"

start_x11 1024x768x24 openbox || fail "no X server with openbox"

# Starts the program with a fresh state folder and the arguments given.
start() {
    rm -rf "$work/config"
    mkdir "$work/config"
    XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/config QT_QPA_PLATFORM=xcb \
        "$program" "$@" 2> "$work/log" &
    pid=$!
    pids+=("$pid")
    await viewable Tabulocalc || fail "no calculator window"
    main=$(xdotool search --name '^Tabulocalc$' | head -n 1)
}

stop() {
    kill -TERM "$pid"
    wait "$pid" || true
}

# The window's inner rectangle on the screen: "left top right bottom".
inner() {
    xwininfo -name "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, x + w - 1, y + h - 1}'
}

# A double click at a point of the main window's design (100 %).
double_click() {
    xdotool mousemove --window "$main" "$1" "$2" click --repeat 2 --delay 60 1
}
display_centre=(86 12)
indicator_centre=(18 12)

# The tape's window right of the calculator's, the frames not touching,
# its top level with the calculator's.
beside() {
    local ml mt mr mb tl tt tr tb
    read -r ml mt mr mb <<< "$(inner Tabulocalc)"
    read -r tl tt tr tb <<< "$(inner Tape)"
    [ "$tl" -gt "$mr" ] && [ "$tl" -lt $((mr + 40)) ] && [ "$tt" -eq "$mt" ]
}

start --tape
await viewable Tape || fail "--tape showed no tape"
stop
echo "ok: --tape shows the tape at the start"

start
sleep 0.5
! viewable Tape || fail "the tape shown without being asked"
double_click "${display_centre[@]}"
await viewable Tape || fail "a double click on the display showed no tape"
double_click "${indicator_centre[@]}"
sleep 0.5
viewable Tape || fail "a double click on the indicator hid the tape"
double_click "${display_centre[@]}"
await eval '! viewable Tape' || fail "a second double click left the tape shown"
echo "ok: a double click on the display shows and hides the tape"

double_click "${display_centre[@]}"
await viewable Tape || fail "no tape again"
await beside || fail "the tape opened away from the calculator: $(inner Tape)"
xdotool windowfocus --sync "$main"
for step in ctrl+plus ctrl+plus ctrl+n ctrl+0; do
    case $step in
        ctrl+n) xdotool key --window "$main" alt+n ;;
        *) xdotool key --window "$main" "$step" ;;
    esac
    sleep 0.3
    await beside || fail "after $step the tape is not beside the calculator: $(inner Tabulocalc) / $(inner Tape)"
done
xdotool windowmove --sync "$main" 300 200
await beside || fail "after a move the tape is not beside the calculator"
echo "ok: the tape stays beside the calculator through zooms, Extend and a move"
stop
