#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's colour scheme from a desktop portal of the test's own
# (test-portal.py) on a private session bus, under an X server of its own:
# switched to dark, high contrast and back while the window is open; a
# second start in the last run's scheme while a slow portal has not answered
# yet; and a missing portal leaving the classic scheme. What the program
# chose shows in its state file, which it writes as it switches; pictures of
# each scheme are left in shots/ for a human to look at.
# Usage: desktop-scheme.sh PROGRAM TEST-PORTAL SHOTS
set -euo pipefail
program=$1
portal_program=$2
shots=$3
. "$(dirname "${BASH_SOURCE[0]}")/../../support/x11-session.sh"
portal=
calculator=

start_x11 1024x768x24 || fail "Xvfb did not start"
start_session_bus || fail "the session bus did not start"
# GNOME's settings at their defaults, whatever the machine's.
export GSETTINGS_BACKEND=memory
state=$work/state/tabulocalc/colour-scheme

start_portal() {
    "$portal_program" "$@" &
    portal=$!
    pids+=("$portal")
    timeout 10 gdbus wait --session org.freedesktop.portal.Desktop || fail "no portal"
}

stop_portal() {
    kill "$portal"
    wait "$portal" 2>/dev/null || true
    portal=
}

set_portal() {
    gdbus call --session --dest org.freedesktop.portal.Desktop \
        --object-path /org/freedesktop/portal/desktop \
        --method io.github.tabulo.TestPortal.Set "$1" "$2" >/dev/null
}

start_calculator() {
    XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" \
        "$program" 2>"$work/log" &
    calculator=$!
    pids+=("$calculator")
    window=$(timeout 20 xdotool search --sync --class io.github.tabulo.Calculator | head -n 1)
    [ -n "$window" ] || fail "no window"
}

stop_calculator() {
    kill "$calculator"
    wait "$calculator" || fail "the calculator ended with status $?"
    calculator=
}

scheme_kept() {
    if [ -f "$state" ]; then cat "$state"; else echo classic; fi
}

# Waits until the program has switched to the scheme (its state file says
# so), then leaves a picture of the window.
expect_scheme() {
    local expected=$1 picture=$2
    await eval '[ "$(scheme_kept)" = "$expected" ]' || fail "scheme $(scheme_kept), not $expected"
    if command -v import >/dev/null; then
        sleep 0.3
        import -window "$window" "$shots/$picture.png"
    fi
}

# Switched while running.
start_portal color-scheme=0 contrast=0
start_calculator
sleep 1
expect_scheme classic running-classic
set_portal color-scheme 1
expect_scheme dark running-dark
set_portal contrast 1
expect_scheme high-contrast running-high-contrast
set_portal contrast 0
expect_scheme dark running-dark-again
set_portal color-scheme 2
expect_scheme classic running-light
set_portal color-scheme 1
expect_scheme dark running-dark-at-close
stop_calculator
stop_portal

# The next start is in the last run's scheme while the portal is slow, and
# then takes its answer.
start_portal --delay 4 color-scheme=0 contrast=0
started=$(date +%s%N)
start_calculator
shown=$(( ($(date +%s%N) - started) / 1000000 ))
[ "$(scheme_kept)" = dark ] || fail "the window came up in $(scheme_kept)"
[ "$shown" -lt 4000 ] || fail "the window waited $shown ms for the portal"
echo "window shown after $shown ms, before the portal's answer"
expect_scheme classic slow-portal-answered
stop_calculator
stop_portal

# No portal: nothing else says dark or high contrast here.
printf 'high-contrast\n' >"$state"
start_calculator
expect_scheme classic no-portal
stop_calculator
echo "PASS"
