# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that run the real program on an X server of their
# own: a work folder and the processes started, both gone at the exit;
# await; fail; an X server of a given size, with openbox when asked; whether
# a window shows; a session bus.

work=$(mktemp -d)
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

# Waits up to thirty seconds for a command to succeed: a loaded machine (the
# sanitizer build's tests all at once) may take long to start a server.
await() {
    for _ in $(seq 300); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    echo "timed out: $*" >&2
    return 1
}

# Ends the test as failed, with the end of the program's messages when the
# test keeps them in $work/log. A test with other things to show has its own.
fail() {
    echo "FAIL: $*"
    [ ! -f "$work/log" ] || tail -n 20 "$work/log"
    exit 1
}

# An X server of that size ("1280x1024x24"), with openbox on it when the
# second argument says so; DISPLAY names it, and Qt's programs use it.
start_x11() {
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3> "$work/display" 2> "$work/server.log" &
    pids+=("$!")
    await test -s "$work/display" || return 1
    export DISPLAY=:$(head -n 1 "$work/display")
    export QT_QPA_PLATFORM=xcb
    if [ "${2-}" = openbox ]; then start_openbox; fi
}

start_openbox() {
    openbox > "$work/openbox.log" 2>&1 &
    pids+=("$!")
    if ! await eval 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'; then
        cat "$work/openbox.log" >&2
        return 1
    fi
}

# A D-Bus session bus of the test's own, which DBUS_SESSION_BUS_ADDRESS names.
start_session_bus() {
    dbus-daemon --session --nofork --nopidfile --print-address=4 4> "$work/bus" &
    pids+=("$!")
    await test -s "$work/bus" || return 1
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# Whether the window of that name is mapped and viewable.
viewable() {
    local info
    info=$(xwininfo -name "$1" 2> /dev/null) || return 1
    [[ $info == *"Map State: IsViewable"* ]]
}
