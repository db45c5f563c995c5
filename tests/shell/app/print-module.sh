#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Print… in the real program under openbox on an X server of the test's own:
# a start maps no print support; Print… of the tape opens Qt's print dialog
# from the print module, and its default, a PDF file in the home folder when
# no printer is set up, gets the tape's pages. Run on the build's program by
# the tests, and on the installed one by the package checks.
# Usage: print-module.sh PROGRAM
set -euo pipefail
shopt -s inherit_errexit
program=$(realpath "$1")
. "$(dirname "${BASH_SOURCE[0]}")/../../support/x11-session.sh"

mapped() {
    grep -q "$1" "/proc/$pid/maps"
}

! ldd "$program" | grep -q libQt6PrintSupport || fail "the program links Qt's print support"
start_x11 1024x768x24 openbox || fail "no X server with openbox"

home=$work/home
mkdir -p "$home/config"
cd "$home"
# No print server: the dialog's only printer is the PDF file.
HOME=$home XDG_CONFIG_HOME=$home/config XDG_STATE_HOME=$home/config LC_ALL=C.UTF-8 \
    CUPS_SERVER=/nonexistent "$program" 2> "$work/log" &
pid=$!
pids+=("$pid")
await viewable Tabulocalc || fail "no calculator window"
main=$(xdotool search --name '^Tabulocalc$' | head -n 1)
sleep 1
! mapped libQt6PrintSupport || fail "Qt's print support loaded at the start"
! mapped tape-print || fail "the print module loaded at the start"
echo "ok: a start loads no print support"

xdotool windowfocus --sync "$main"
xdotool type --window "$main" --delay 50 '12+7='
xdotool key --window "$main" ctrl+t
await viewable Tape || fail "no tape"
tape=$(xdotool search --name '^Tape$' | head -n 1)
xdotool windowactivate --sync "$tape"
xdotool key --window "$tape" ctrl+p
await viewable Print || fail "Print… opened no print dialog"
mapped tape-print || fail "the print dialog without the print module"
mapped libQt6PrintSupport || fail "the print dialog without Qt's print support"
dialog=$(xdotool search --name '^Print$' | head -n 1)
xdotool windowactivate --sync "$dialog"
xdotool key --window "$dialog" Return
await test -s "$home/Tape.pdf" || fail "no PDF in the home folder: $(ls "$home")"
await eval 'pdftotext -layout "$home/Tape.pdf" - 2> /dev/null | grep -q "= *19"' ||
    fail "the PDF lacks the tape: $(pdftotext -layout "$home/Tape.pdf" - 2>&1)"
kill -0 "$pid" || fail "the program ended"
echo "ok: Print… prints the tape to a PDF file through the print module"
