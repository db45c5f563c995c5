#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind user hears: the real program under an Xvfb, an AT-SPI bus and
# a window manager of its own, with real keys, and the real screen reader,
# Orca, speaking into its debug log (no speech server). Beside Orca, a plain
# AT-SPI listener registered for announcements shows whether Qt sent each
# one, so that a failure says whether Qt or Orca lost it. Installs what it
# needs. Needs Qt 6.8 or later, where Qt announces a text itself. Not yet in
# CI: Orca 48 speaks some announcements only at the next key (the 0 of Esc,
# the "memory" of M+, the 3 of the square root), which the rows catch.
#   spoken.sh BUILD_FOLDER
set -euo pipefail

# Each row: the keys, as xdotool names them; what the program announces,
# text and politeness, or "-" for nothing. Orca echoes each key (and the
# Shift that xdotool holds for "plus"), and then says the announcement
# alone, as an utterance of its own.
rows=(
    "1 2 plus 7 equal|19|polite"
    "slash 0 equal|Divn. By Zero|assertive"
    "5 F8|memory|polite"
    "3 4 period 5|-|-"
    "9 q|3|polite"
)

finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
# The outer part: the packages and the X server; the inner part runs on a
# session bus of its own.
if [ "${1-}" != --inside ]; then
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
    build=$(cd "${1:?usage: $0 BUILD_FOLDER}" && pwd)
    "$root/scripts/install-packages.sh" orca python3-pyatspi at-spi2-core dbus-daemon dbus-bin \
        xvfb openbox xdotool
    work=$(mktemp -d "${TMPDIR:-/tmp}/spoken.XXXXXX")
    pids=()
    trap finish EXIT
    exec 3> "$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 2> "$work/xvfb.log" &
    pids+=($!)
    exec 3>&-
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=:$(cat "$work/display")
    trap - EXIT
    exec dbus-run-session -- "$0" --inside "$build" "$work" "${pids[@]}"
fi
build=$2
work=$3
pids=("${@:4}")
trap finish EXIT

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
openbox > /dev/null 2>&1 &
pids+=($!)
/usr/libexec/at-spi-bus-launcher --launch-immediately > /dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
        string:IsEnabled variant:boolean:true > /dev/null 2>&1 && break
    sleep 0.1
done

/usr/bin/python3 -u - > "$work/heard" 2>&1 <<'EOF' &
import pyatspi
def heard(event):
    politeness = {1: "polite", 2: "assertive"}.get(event.detail1, str(event.detail1))
    print("%s|%s" % (event.any_data, politeness), flush=True)
pyatspi.Registry.registerEventListener(heard, "object:announcement")
print("listening", flush=True)
pyatspi.Registry.start()
EOF
pids+=($!)
# Orca 48 writes its log as it goes (Orca 43 only in blocks).
orca --replace --debug-file="$work/orca.log" > "$work/orca.out" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    grep -q listening "$work/heard" 2>/dev/null && grep -aq 'SPEECH OUTPUT' "$work/orca.log" 2>/dev/null &&
        break
    sleep 0.1
done

LANGUAGE=en "$build/tabulocalc" > "$work/program.log" 2>&1 &
pids+=($!)
window=
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Tabulocalc$' 2>/dev/null | head -1) && [ -n "$window" ] &&
        break
    sleep 0.1
done
[ -n "$window" ] || { echo "the calculator did not show"; cat "$work/program.log"; exit 1; }
xdotool windowactivate --sync "$window"

# What Orca said after `from` lines of its log: one utterance a line.
spoken_since() {
    tail -n +"$(($1 + 1))" "$work/orca.log" | { grep -a 'SPEECH OUTPUT' || true; } |
        sed -E -e "s/^.*SPEECH OUTPUT: '(.*)'( ?\{.*)?$/\1/" -e 's/ +$//'
}
sleep 3

failed=0
for row in "${rows[@]}"; do
    IFS='|' read -r keys text politeness <<< "$row"
    # Each row from a cleared calculator.
    xdotool key Escape
    sleep 3
    from=$(wc -l < "$work/orca.log")
    heard_from=$(wc -l < "$work/heard")
    xdotool key --delay 150 $keys
    # Orca 48 speaks an announcement a moment after it comes.
    sleep 3
    spoken=$(spoken_since "$from")
    announced=$(tail -n +"$((heard_from + 1))" "$work/heard")
    echo "== $keys"
    echo "Orca said:"
    sed 's/^/    /' <<< "$spoken"
    echo "announced: ${announced:-nothing}"
    expected=$([ "$text" = - ] || echo "$text|$politeness")
    if [ "$announced" != "$expected" ]; then
        echo "FAILED: Qt announced ${announced:-nothing}, not ${expected:-nothing}"
        failed=1
    fi
    if [ "$text" = - ]; then
        [ "$(grep -c . <<< "$spoken")" = "$(wc -w <<< "$keys")" ] || {
            echo "FAILED: Orca said more than its echo of each key"
            failed=1
        }
    elif [ "$(tail -n 1 <<< "$spoken")" != "$text" ] || [ "$(grep -cxF "$text" <<< "$spoken")" != 1 ]; then
        echo "FAILED: Orca did not end with \"$text\" said once and alone"
        failed=1
    fi
done
if [ $failed -ne 0 ]; then
    echo "== all that Orca said"
    spoken_since 0
    cp "$work/orca.log" "${TMPDIR:-/tmp}/spoken-orca.log"
fi
exit $failed
