#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's place on a real window system, from its settings file
# to the saved one:
#   window-place.sh PROGRAM x11       on a 1280 × 1024 X server without a
#       window manager, a place off every screen opens fully on it and one
#       partly on it opens exactly as stored; then under openbox, the one
#       off every screen opens with its frame fully on it; each is saved
#       where it is
#   window-place.sh PROGRAM wayland   as a native client of a headless
#       compositor, which places the window itself: the stored place and
#       on-top switch are written back as they were read
set -euo pipefail
shopt -s inherit_errexit

program=$1
platform=$2
work=$(mktemp -d)
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

# Waits up to ten seconds for a command to succeed.
await() {
    for _ in $(seq 100); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    echo "timed out: $*" >&2
    return 1
}

settings=$work/config/tabcal21.INI
mkdir "$work/config"

# Starts the program on the settings text, lets it show its window (the
# command given must succeed once it has), then ends it with SIGTERM, which
# saves; prints the saved Left, Top and Always on Top.
run() {
    local text=$1
    shift
    printf '%b' "$text" > "$settings"
    XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/config "$program" 2> "$work/log" &
    local pid=$!
    if ! await "$@"; then
        kill "$pid"
        tail -n 20 "$work/log" >&2
        return 1
    fi
    kill -TERM "$pid"
    wait "$pid" || true
    grep -E '^(Left|Top|Always on Top)=' "$settings" | tr '\n' ' '
}

expect() {
    if [ "$1" != "$2" ]; then
        echo "expected: $2"
        echo "got:      $1"
        exit 1
    fi
    echo "ok: $2"
}

# Where the X server shows the window, once it is mapped.
x11_place() {
    xwininfo -name Tabulocalc 2> /dev/null |
        awk '/Map State: IsViewable/ {mapped = 1}
             /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
             END {if (mapped) print x "," y; else exit 1}'
}

x11_shows_at() {
    [ "$(x11_place)" = "$1" ]
}

# The window manager's frame around the window, as "left,top right,bottom",
# once the window manager has told its size.
x11_frame() {
    local window extents
    window=$(xwininfo -name Tabulocalc 2> /dev/null | awk '/Window id:/ {print $4}')
    [ -n "$window" ] || return 1
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2> /dev/null) || return 1
    [[ $extents == *=* ]] || return 1
    xwininfo -id "$window" | awk -v extents="${extents#*= }" '
        BEGIN {split(extents, e, ", ")}
        /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /Width:/ {w = $NF} /Height:/ {h = $NF}
        END {print x - e[1] "," y - e[3], x + w + e[2] "," y + h + e[4]}'
}

# The frame's bottom right corner at the screen's; keeps the frame's place.
x11_frame_in_the_corner() {
    local frame
    frame=$(x11_frame) && [[ $frame == *" 1280,1024" ]] && echo "${frame% *}" > "$work/frame"
}

case $platform in
x11)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" 2> "$work/server.log" &
    pids+=("$!")
    await test -s "$work/display"
    export DISPLAY=:$(head -n 1 "$work/display")
    export QT_QPA_PLATFORM=xcb
    saved=$(run '[Form]\nLeft=32767\nTop=32767\n' x11_shows_at 1132,880)
    expect "$saved" "Left=1132 Top=880 Always on Top=1 "
    saved=$(run '[Form]\nLeft=1200\nTop=-100\n' x11_shows_at 1200,-100)
    expect "$saved" "Left=1200 Top=-100 Always on Top=1 "
    openbox > "$work/openbox.log" 2>&1 &
    pids+=("$!")
    await eval 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
    saved=$(run '[Form]\nLeft=32767\nTop=32767\n' x11_frame_in_the_corner)
    IFS=, read -r left top < "$work/frame"
    expect "$saved" "Left=$left Top=$top Always on Top=1 "
    ;;
wayland)
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export WAYLAND_DISPLAY=wayland-tabulo-test
    weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
        --no-config > "$work/server.log" 2>&1 &
    pids+=("$!")
    await test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
    export QT_QPA_PLATFORM=wayland
    unset DISPLAY
    # The client's protocol log shows the compositor's first configure of
    # the window acknowledged: the window is mapped and has the made-up place.
    # The request is found by the protocol's names of interface and request
    # alone: the marks around the object's number differ between versions of
    # libwayland.
    export WAYLAND_DEBUG=client
    saved=$(run '[Form]\nLeft=10\nTop=20\nAlways on Top=0\n' grep -Eq '\bxdg_surface\b.*\back_configure\b' "$work/log")
    expect "$saved" "Left=10 Top=20 Always on Top=0 "
    ;;
*)
    echo "unknown platform $platform"
    exit 2
    ;;
esac
