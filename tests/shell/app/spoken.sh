#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind user hears: the real program under an Xvfb, an AT-SPI bus and
# a window manager of its own, with real keys, and the real screen reader,
# Orca, speaking into its debug log (no speech server). Beside Orca, a plain
# AT-SPI listener shows whether Qt sent each text, so that a failure says
# whether Qt or Orca lost it. ROUTE is how the program hands a text to the
# screen reader: "announcement" (Qt 6.8 on, Qt's own, with a politeness) or
# "notification" (before, a hidden notification that shows, which Orca says
# with a full stop).
#   spoken.sh PROGRAM ROUTE
set -euo pipefail

# Each row: the keys, as xdotool names them; the texts the program hands to
# the screen reader, in turn ("-" for none), and their politeness. Orca
# echoes each key (and the Shift that xdotool holds for "plus"), and then
# says each text alone, as an utterance of its own.
rows=(
    "1 2 plus 7 equal|19|polite"
    "slash 0 equal|Divn. By Zero|assertive"
    "5 F8|memory|polite"
    "3 4 period 5|-|-"
    "9 q|3|polite"
    "2 plus 2 equal 1 plus 3 equal|4;4|polite"
    "n n|extended layout;compact layout|polite"
)

program=${1:?usage: $0 PROGRAM ROUTE}
route=${2:?usage: $0 PROGRAM ROUTE}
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

/usr/bin/python3 -u - "$route" > "$work/heard" 2>&1 <<'EOF' &
import pyatspi, sys
def announced(event):
    politeness = {1: "polite", 2: "assertive"}.get(event.detail1, str(event.detail1))
    print("%s|%s" % (event.any_data, politeness), flush=True)
def shown(event):
    if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
        # The client keeps the names it has read.
        event.source.clear_cache()
        print("%s|notification" % event.source.name, flush=True)
if sys.argv[1] == "announcement":
    pyatspi.Registry.registerEventListener(announced, "object:announcement")
else:
    pyatspi.Registry.registerEventListener(shown, "object:state-changed:showing")
print("listening", flush=True)
pyatspi.Registry.start()
EOF
pids+=($!)
# Orca writes its debug log through a buffer, so that what it said shows
# only once later lines fill it. A terminal is written line by line: Orca's
# log goes to one, whose lines are copied into the file as they come.
# Orca runs in a process namespace of its own: it refuses to start beside
# another Orca of the same user, and --replace would kill that one, the
# user's own screen reader, say. Orca 43 stops at its first utterance when
# speech-dispatcher cannot speak (no sound): Orca is kept from its client
# library, and speaks into its log alone.
mkdir -p "$work/no-speech/speechd"
echo 'raise ImportError("no speech server in this test")' > "$work/no-speech/speechd/__init__.py"
own_processes=(unshare --pid --kill-child --mount-proc)
[ "$(id -u)" = 0 ] || own_processes+=(--map-current-user)
PYTHONPATH=$work/no-speech "${own_processes[@]}" \
    /usr/bin/python3 - "$work/orca.log" orca > "$work/orca.out" 2>&1 <<'EOF' &
import os, signal, subprocess, sys, threading
# The first process of its namespace, which a signal without a handler
# does not end; its end ends Orca.
signal.signal(signal.SIGTERM, lambda *_: os._exit(0))
reader, terminal = os.openpty()
with open(sys.argv[1], "wb", buffering=0) as log:
    orca = subprocess.Popen(sys.argv[2:] + ["--debug-file=" + os.ttyname(terminal)],
                            stdin=subprocess.DEVNULL)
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
# unshare waits for its child whatever it is sent: the child is what ends.
pids+=($!)
await eval "pgrep -P $! > '$work/orca-namespace'"
pids+=("$(head -n 1 "$work/orca-namespace")")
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
# What Orca says of a text the program hands it.
said() {
    if [ "$route" = notification ]; then echo "$1."; else echo "$1"; fi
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
    IFS='|' read -r keys texts politeness <<< "$row"
    [ "$route" = announcement ] || politeness=notification
    IFS=';' read -r -a texts <<< "$texts"
    [ "${texts[0]}" != - ] || texts=()
    # Each row from a cleared calculator, once Orca has said its 0.
    from=$(wc -l < "$work/orca.log")
    xdotool key Escape
    await_spoken "$from" "$(said 0)" || echo "(Orca did not say the 0 of Escape)"
    from=$(wc -l < "$work/orca.log")
    heard_from=$(wc -l < "$work/heard")
    xdotool key --delay 150 $keys
    # What a row says comes within moments; a second more shows anything
    # said after it.
    if [ ${#texts[@]} -eq 0 ]; then
        sleep 2
    else
        await_spoken "$from" "$(said "${texts[-1]}")" || true
        sleep 1
    fi
    spoken=$(spoken_since "$from")
    announced=$(tail -n +"$((heard_from + 1))" "$work/heard")
    echo "== $keys"
    echo "Orca said:"
    sed 's/^/    /' <<< "$spoken"
    echo "handed to the screen reader: ${announced:-nothing}"
    expected=$(for text in "${texts[@]}"; do echo "$text|$politeness"; done)
    if [ "$announced" != "$expected" ]; then
        echo "FAILED: Qt sent ${announced:-nothing}, not ${expected:-nothing}"
        failed=1
    fi
    if [ ${#texts[@]} -eq 0 ]; then
        [ "$(grep -c . <<< "$spoken")" = "$(wc -w <<< "$keys")" ] || {
            echo "FAILED: Orca said more than its echo of each key"
            failed=1
        }
    else
        for text in "${texts[@]}"; do
            wanted=$(printf '%s\n' "${texts[@]}" | grep -cxF "$text")
            [ "$(grep -cxF "$(said "$text")" <<< "$spoken")" = "$wanted" ] || {
                echo "FAILED: Orca did not say \"$(said "$text")\" alone, $wanted time(s)"
                failed=1
            }
        done
        [ "$(tail -n 1 <<< "$spoken")" = "$(said "${texts[-1]}")" ] || {
            echo "FAILED: Orca did not end with \"$(said "${texts[-1]}")\""
            failed=1
        }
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
