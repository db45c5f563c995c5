#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program ended from outside, under an X server of the test's own:
# a logout cancelled and a logout carried out by a session manager, the X
# server killed under it, ending signals in quick succession, a SIGTERM while
# the error box of a close is up, a Ctrl+C the program was started ignoring,
# and SIGQUIT. Each run moves the window and adds 7 to the stored memory of
# 41 first; what an end saves must show both, and the tape.
# Usage: ending.sh PROGRAM TEST-SESSION-MANAGER
set -euo pipefail
program=$1
session_manager=$2
work=$(mktemp -d)
xserver=
calculator=
manager=
window_manager=
cleanup() {
    [ -z "$calculator" ] || kill -KILL "$calculator" 2>/dev/null || true
    [ -z "$manager" ] || kill "$manager" 2>/dev/null || true
    [ -z "$window_manager" ] || kill "$window_manager" 2>/dev/null || true
    [ -z "$xserver" ] || kill "$xserver" 2>/dev/null || true
    chmod -R u+w "$work"
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    [ ! -f "$work/config/tabcal21.INI" ] || cat "$work/config/tabcal21.INI"
    exit 1
}

start_x() {
    rm -f "$work/display"
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>/dev/null &
    xserver=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    DISPLAY=:$(head -n 1 "$work/display")
    export DISPLAY
}

# Starts the calculator on a settings file holding memory 41 and no tape,
# with the given environment changes (bash starts background jobs with SIGINT
# and SIGQUIT ignored: the defaults come back unless the run asks otherwise).
start_calculator() {
    rm -rf "$work/config" "$work/state"
    mkdir "$work/config" "$work/state"
    printf '[Memory]\nContents=41\n' > "$work/config/tabcal21.INI"
    restart_calculator "$@"
}

# Starts the calculator on the files the last run left.
restart_calculator() {
    env --default-signal=INT,QUIT "$@" QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" \
        "$program" 2>"$work/stderr" &
    calculator=$!
    window=$(timeout 20 xdotool search --sync --class io.github.tabulo.Calculator | head -n 1)
    [ -n "$window" ] || fail "no window"
}

# Types KEYS into the window and waits until the calculator has handled them:
# its copy of the display (Ctrl+C, after the keys in the same queue) must
# show EXPECTED.
type_and_wait() {
    local keys=$1 expected=$2 copied=
    xdotool windowfocus --sync "$window"
    # shellcheck disable=SC2086 # one key a word
    xdotool key $keys ctrl+c
    for _ in $(seq 100); do
        copied=$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true)
        [ "$copied" = "$expected" ] && return 0
        sleep 0.1
    done
    fail "the display was copied as '$copied', not '$expected'"
}

move_and_add_seven() {
    xdotool windowmove --sync "$window" 123 234
    type_and_wait "7 F8" 7
}

# Waits for the calculator's end and checks its status and what it saved.
expect_saved_end() {
    local expected_status=$1 status=0
    wait "$calculator" || status=$?
    calculator=
    [ "$status" -eq "$expected_status" ] || fail "status $status, not $expected_status"
    local file=$work/config/tabcal21.INI
    grep -qx 'Contents=48' "$file" || fail "memory not saved"
    if ! grep -qx 'Left=123' "$file" || ! grep -qx 'Top=234' "$file"; then
        fail "place not saved"
    fi
    expect_tape_saved
}

expect_tape_saved() {
    grep -qx '7 M+' "$work/state/tabulocalc/tape.txt" || fail "tape not saved"
}

# Shows the Tape window, for the end to write it down as shown.
show_tape() {
    xdotool windowfocus --sync "$window"
    xdotool key ctrl+t
    timeout 20 xdotool search --sync --onlyvisible --name '^Tape$' >/dev/null || fail "no Tape window"
}

expect_tape_shown_saved() {
    grep -qx 'Shown=1' "$work/state/tabulocalc/tape-window.ini" || fail "the Tape window's state not saved"
}

# SIGTERM, then SIGHUP every 2 ms until the calculator has ended.
terminate_and_keep_hanging_up() {
    kill -TERM "$calculator"
    while kill -HUP "$calculator" 2>/dev/null && ! grep -q '^State:.*zombie' "/proc/$calculator/status"; do
        sleep 0.002
    done
}

# Sends a command to the session manager and checks its answer.
tell_manager() {
    local answer=
    echo "$1" >&"${session[1]}"
    read -r -t 20 answer <&"${session[0]}" || true
    [ "$answer" = "$2" ] || fail "the session manager answered '$answer' to $1, not '$2'"
}

echo "== a logout cancelled, then a logout carried out"
start_x
coproc session { exec "$session_manager"; }
# shellcheck disable=SC2154 # set by coproc
manager=$session_PID
read -r -t 10 address <&"${session[0]}" || fail "no session manager"
start_calculator SESSION_MANAGER="$address"
move_and_add_seven
tell_manager logout saved
grep -qx 'Contents=48' "$work/config/tabcal21.INI" || fail "not saved at the logout"
grep -qx '7 M+' "$work/state/tabulocalc/tape.txt" || fail "tape not saved at the logout"
tell_manager cancel cancelled
# Still there, and still working: the entry 72 added, 120 in the memory.
type_and_wait "2 F8" 72
tell_manager logout saved
tell_manager die "told to die"
status=0
wait "$calculator" || status=$?
calculator=
[ "$status" -eq 0 ] || fail "status $status at the session's end"
grep -qx 'Contents=120' "$work/config/tabcal21.INI" || fail "not saved at the session's end"
# The end of its input ends the session manager.
manager_input=${session[1]}
exec {manager_input}>&-
wait "$manager" || fail "the session manager failed"
manager=
kill "$xserver"
xserver=

echo "== the X server ends under the calculator"
start_x
# Qt's exit leaves its own caches (fontconfig's) allocated, which
# LeakSanitizer would report in a sanitizer build.
start_calculator ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
move_and_add_seven
show_tape
kill "$xserver"
xserver=
# Qt ends the program with status 1 when its connection breaks (its message
# then is worded differently in each version).
expect_saved_end 1
expect_tape_shown_saved

start_x

echo "== the Tape window left shown comes back"
restart_calculator
timeout 20 xdotool search --sync --onlyvisible --name '^Tape$' >/dev/null || fail "the Tape window did not come back"
kill -TERM "$calculator"
expect_saved_end 0

echo "== SIGTERM and SIGHUP at once"
start_calculator
move_and_add_seven
kill -TERM "$calculator"
kill -HUP "$calculator"
expect_saved_end 0

# The saves are done by then; the program's own end must not be cut short.
for run in 1 2 3 4 5; do
    echo "== SIGTERM, then SIGHUP $run ms later"
    start_calculator
    move_and_add_seven
    kill -TERM "$calculator"
    sleep "0.00$run"
    kill -HUP "$calculator" 2>/dev/null || true
    expect_saved_end 0

    echo "== SIGTERM, then SIGHUP every 2 ms (run $run)"
    start_calculator
    move_and_add_seven
    terminate_and_keep_hanging_up
    expect_saved_end 0
done

echo "== SIGTERM while the close's box is up"
openbox >/dev/null 2>&1 &
window_manager=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" && break
    sleep 0.1
done
start_calculator
move_and_add_seven
show_tape
chmod 500 "$work/config"
xdotool windowactivate --sync "$window"
xdotool key alt+F4
timeout 20 xdotool search --sync --onlyvisible --name '^Tabulo Calculator$' >/dev/null || fail "no box"
kill -TERM "$calculator"
status=0
wait "$calculator" || status=$?
calculator=
chmod 700 "$work/config"
kill "$window_manager"
window_manager=
[ "$status" -eq 0 ] || fail "status $status after the box"
expect_tape_saved
expect_tape_shown_saved

echo "== SIGINT"
start_calculator
move_and_add_seven
kill -INT "$calculator"
expect_saved_end 0

echo "== SIGINT ignored from the start stays ignored"
start_calculator --ignore-signal=INT
move_and_add_seven
kill -INT "$calculator"
type_and_wait "1" 71
kill -TERM "$calculator"
expect_saved_end 0

echo "== SIGQUIT dumps core and saves nothing"
ulimit -c 0
start_calculator
move_and_add_seven
kill -QUIT "$calculator"
status=0
wait "$calculator" || status=$?
calculator=
[ "$status" -eq $((128 + 3)) ] || fail "status $status, not killed by SIGQUIT"
[ "$(cat "$work/config/tabcal21.INI")" = "$(printf '[Memory]\nContents=41')" ] || fail "saved"

echo "all ended as expected"
