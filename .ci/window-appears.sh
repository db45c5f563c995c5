#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Run under an X server (xvfb-run): starts the installed calculator, waits
# for its main window and checks what the desktop reads of it, the window
# class that matches it with its desktop entry and the icon, then ends it.
set -euo pipefail

id=$1

/usr/bin/tabulocalc &
program=$!

window=$(timeout 30 xdotool search --sync --onlyvisible --class "$id" | head -n 1)
xwininfo -id "$window" | grep -E 'Absolute|Width|Height|Map State'
xprop -id "$window" WM_CLASS WM_NAME
class=$(xprop -id "$window" WM_CLASS)
[[ $class == *", \"$id\"" ]]
icon=$(xprop -id "$window" -len 3 _NET_WM_ICON)
[[ $icon == "_NET_WM_ICON(CARDINAL) = "* ]]

# Still running a moment later: nothing failed after the first showing.
sleep 2
kill -0 "$program"
kill "$program"
wait "$program" || true
echo "window $window of process $program: shown, class and icon set"
