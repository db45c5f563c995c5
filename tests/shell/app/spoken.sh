#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind user hears: the real program under an Xvfb, an AT-SPI bus and
# a window manager of its own, with real keys, and the real screen reader,
# Orca, speaking into its debug log (no speech server). Beside Orca, a plain
# AT-SPI listener registered for announcements shows whether Qt sent each
# one, so that a failure says whether Qt or Orca lost it. Needs Qt 6.8 or
# later, where Qt announces a text itself.
#   spoken.sh PROGRAM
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

program=${1:?usage: $0 PROGRAM}
. "$(dirname "${BASH_SOURCE[0]}")/../../support/x11-session.sh"
start_x11 1024x768x24 openbox
start_session_bus
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
/usr/libexec/at-spi-bus-launcher --launch-immediately > /dev/null 2>&1 &
pids+=($!)
await dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
    string:IsEnabled variant:boolean:true > /dev/null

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
# Orca writes its debug log through a buffer, so that what it said shows
# only once later lines fill it. A terminal is written line by line: Orca's
# log goes to one, whose lines are copied into the file as they come.
# Without --replace, which would kill every Orca of this user, the user's
# own screen reader among them; Orca then refuses to start beside another.
/usr/bin/python3 - "$work/orca.log" orca > "$work/orca.out" 2>&1 <<'EOF' &
import os, signal, subprocess, sys, threading
reader, terminal = os.openpty()
with open(sys.argv[1], "wb", buffering=0) as log:
    orca = subprocess.Popen(sys.argv[2:] + ["--debug-file=" + os.ttyname(terminal)],
                            stdin=subprocess.DEVNULL)
    signal.signal(signal.SIGTERM, lambda *_: (orca.terminate(), sys.exit(0)))
    threading.Thread(target=lambda: print("Orca ended with", orca.wait(), flush=True),
                     daemon=True).start()
    while True:
        try:
            lines = os.read(reader, 65536)
        except OSError:  # the terminal closed
            break
        if not lines:
            break
        log.write(lines)
EOF
pids+=($!)
await grep -qs listening "$work/heard"
if ! await grep -aqs 'SPEECH OUTPUT' "$work/orca.log"; then
    echo "Orca did not start"
    cat "$work/orca.out"
    exit 1
fi

LANGUAGE=en "$program" > "$work/program.log" 2>&1 &
pids+=($!)
if ! await eval "xdotool search --onlyvisible --name '^Tabulocalc\$' > '$work/window'"; then
    echo "the calculator did not show"
    cat "$work/program.log"
    exit 1
fi
window=$(head -n 1 "$work/window")
xdotool windowactivate --sync "$window"

# What Orca said after `from` lines of its log: one utterance a line.
spoken_since() {
    tail -n +"$(($1 + 1))" "$work/orca.log" | { grep -a 'SPEECH OUTPUT' || true; } |
        sed -E -e 's/\r$//' -e "s/^.*SPEECH OUTPUT: '(.*)'( ?\{.*)?$/\1/" -e 's/ +$//'
}
# Waits, at most 10 s, until the last thing Orca said after `from` lines of
# its log is the text given.
await_spoken() {
    for _ in $(seq 100); do
        [ "$(spoken_since "$1" | tail -n 1)" = "$2" ] && return 0
        sleep 0.1
    done
    return 1
}
# Orca first presents the window and its focused key.
sleep 3

failed=0
for row in "${rows[@]}"; do
    IFS='|' read -r keys text politeness <<< "$row"
    # Each row from a cleared calculator, once Orca has said its 0.
    from=$(wc -l < "$work/orca.log")
    xdotool key Escape
    await_spoken "$from" 0 || echo "(Orca did not say the 0 of Escape)"
    from=$(wc -l < "$work/orca.log")
    heard_from=$(wc -l < "$work/heard")
    xdotool key --delay 150 $keys
    # What a row says comes within moments; a second more shows anything
    # said after it.
    if [ "$text" = - ]; then
        sleep 2
    else
        await_spoken "$from" "$text" || true
        sleep 1
    fi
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
    echo "== what Orca printed"
    cat "$work/orca.out"
fi
exit $failed
