#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's place on a real window system, from its settings file
# to the saved one:
#   window-place.sh PROGRAM x11       on a 1280 × 1024 X server without a
#       window manager, a place off every screen opens fully on it and one
#       partly on it opens exactly as stored; then under openbox, the one
#       off every screen opens with its frame fully on it; each is saved
#       where it is; the Tape window's stored places and sizes open fully
#       on the screen at a size it holds, and are saved as used; the Tape
#       window opens beside a main window in the screen's corner, not over
#       it; the main window grown by the zoom keys and Extend stays fully
#       on the screen
#   window-place.sh PROGRAM x11-small   the same under openbox on 640 × 480:
#       a zoom brings the window back onto the screen, a stored zoom too
#       large for it opens at the largest step that fits and is saved as
#       stored, and a Tape window from a larger screen opens on this one
#   window-place.sh PROGRAM wayland   as a native client of a headless
#       compositor, which places the window itself: the stored place and
#       on-top switch are written back as they were read
set -euo pipefail
shopt -s inherit_errexit

program=$1
platform=$2
. "$(dirname "${BASH_SOURCE[0]}")/../../support/x11-session.sh"

settings=$work/config/tabcal21.INI
tape_state=$work/config/tabulocalc/tape-window.ini
mkdir "$work/config"

# Starts the program on the settings text and, when given, the Tape
# window's state, and waits until the command after them succeeds (the
# window has shown); the program's process is then $pid.
start() {
    printf '%b' "$1" > "$settings"
    rm -rf "$work/config/tabulocalc"
    if [ -n "$2" ]; then
        mkdir "$work/config/tabulocalc"
        printf '%b' "$2" > "$tape_state"
    fi
    shift 2
    XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/config "$program" 2> "$work/log" &
    pid=$!
    if ! await "$@"; then
        kill "$pid"
        tail -n 20 "$work/log" >&2
        return 1
    fi
}

# Ends the program with SIGTERM, which saves.
stop() {
    kill -TERM "$pid"
    wait "$pid" || true
}

# Starts the program on the settings text, lets it show its window (the
# command given must succeed once it has), then ends it; prints the saved
# Left, Top and Always on Top.
run() {
    local text=$1
    shift
    start "$text" "" "$@"
    stop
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

# The window manager's frame around the window of that name (the main
# window's by default), as "left,top right,bottom", once the window manager
# has told its size.
x11_frame() {
    local window extents
    window=$(xwininfo -name "${1:-Tabulocalc}" 2> /dev/null | awk '/Window id:/ {print $4}')
    [ -n "$window" ] || return 1
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2> /dev/null) || return 1
    [[ $extents == *=* ]] || return 1
    xwininfo -id "$window" | awk -v extents="${extents#*= }" '
        BEGIN {split(extents, e, ", ")}
        /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /Width:/ {w = $NF} /Height:/ {h = $NF}
        END {print x - e[1] "," y - e[3], x + w + e[2] "," y + h + e[4]}'
}

# The window's inner size, as "width height".
x11_size() {
    xwininfo -name "$1" | awk '/Width:/ {w = $NF} /Height:/ {h = $NF} END {print w, h}'
}

# Whether the frame of the window of that name lies fully on a screen of
# the size given as "width,height"; keeps the frame in $work/frame.
x11_fully_on() {
    local frame left top right bottom
    frame=$(x11_frame "$1") || return 1
    IFS=', ' read -r left top right bottom <<< "$frame"
    echo "$frame" > "$work/frame"
    [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le "${2%,*}" ] && [ "$bottom" -le "${2#*,}" ]
}

# The frame kept by x11_fully_on, and its width and height.
frame_place() { cut -d' ' -f1 "$work/frame"; }
frame_size() {
    IFS=', ' read -r left top right bottom < "$work/frame"
    echo "$((right - left))x$((bottom - top))"
}

# The saved state of the Tape window, on one line.
saved_tape() { tr '\n' ' ' < "$tape_state"; }

# Whether the two frames "left,top right,bottom" overlap.
overlap() {
    local a b
    IFS=', ' read -r -a a <<< "$1"
    IFS=', ' read -r -a b <<< "$2"
    [ "${a[0]}" -lt "${b[2]}" ] && [ "${b[0]}" -lt "${a[2]}" ] &&
        [ "${a[1]}" -lt "${b[3]}" ] && [ "${b[1]}" -lt "${a[3]}" ]
}

# Ctrl with the keys given, typed into the main window.
zoom_keys() {
    xdotool search --onlyvisible --name '^Tabulocalc$' windowactivate --sync > /dev/null
    for key in "$@"; do xdotool key "$key"; sleep 0.2; done
}

# Tape window states stored on a larger screen or by hand, each opened in
# full on a screen of the size given as "width,height" and saved as used.
check_stored_tapes() {
    local screen=$1 state
    shift
    for state in "$@"; do
        start '[Form]\nLeft=10\nTop=10\n' "[Tape]\n$state\nShown=1\n" x11_fully_on Tape "$screen"
        local place size
        place=$(frame_place)
        size=$(x11_size Tape)
        stop
        echo "tape stored ${state//\\n/ }: frame $(frame_size) at $place"
        expect "$(saved_tape)" \
            "[Tape] Left=${place%,*} Top=${place#*,} Width=${size% *} Height=${size#* } Shown=1 "
    done
}

# The frame's bottom right corner at the screen's; keeps the frame's place.
x11_frame_in_the_corner() {
    local frame
    frame=$(x11_frame) && [[ $frame == *" 1280,1024" ]] && echo "${frame% *}" > "$work/frame"
}

case $platform in
x11)
    start_x11 1280x1024x24
    saved=$(run '[Form]\nLeft=32767\nTop=32767\n' x11_shows_at 1132,880)
    expect "$saved" "Left=1132 Top=880 Always on Top=1 "
    saved=$(run '[Form]\nLeft=1200\nTop=-100\n' x11_shows_at 1200,-100)
    expect "$saved" "Left=1200 Top=-100 Always on Top=1 "
    start_openbox
    saved=$(run '[Form]\nLeft=32767\nTop=32767\n' x11_frame_in_the_corner)
    IFS=, read -r left top < "$work/frame"
    expect "$saved" "Left=$left Top=$top Always on Top=1 "
    check_stored_tapes 1280,1024 'Left=-5000\nTop=-5000\nWidth=220\nHeight=300' \
        'Left=1280\nTop=400\nWidth=220\nHeight=300' 'Left=0\nTop=0\nWidth=100000\nHeight=100000'
    # Beside a main window in the bottom right corner: left of it.
    start '[Form]\nLeft=1131\nTop=874\n' '[Tape]\nShown=1\n' x11_fully_on Tape 1280,1024
    tape=$(cat "$work/frame")
    main=$(x11_frame)
    stop
    echo "main $main, tape $tape"
    if overlap "$main" "$tape"; then echo "the Tape window is over the main window"; exit 1; fi
    # 200 % and extended from near the corner: back fully on the screen.
    start '[Form]\nLeft=1120\nTop=860\n' '' eval 'x11_frame > /dev/null'
    zoom_keys ctrl+plus ctrl+plus ctrl+plus ctrl+plus n
    await eval '[ "$(x11_size Tabulocalc)" = "296 448" ] && x11_fully_on Tabulocalc 1280,1024'
    place=$(frame_place)
    stop
    echo "200 % extended: frame $(frame_size) at $place"
    expect "$(grep -E '^(Left|Top|Zoom|Extended)=' "$settings" | tr '\n' ' ')" \
        "Left=${place%,*} Top=${place#*,} Extended=1 Zoom=200 "
    ;;
x11-small)
    start_x11 640x480x24 openbox
    start '[Form]\nLeft=480\nTop=300\n' '' eval 'x11_frame > /dev/null'
    zoom_keys ctrl+plus ctrl+plus
    await eval '[ "$(x11_size Tabulocalc)" = "222 216" ] && x11_fully_on Tabulocalc 640,480'
    echo "150 %: frame $(frame_size) at $(frame_place)"
    stop
    # 400 % does not fit: the largest step that does, and 400 kept.
    start '[Form]\nLeft=10\nTop=10\nZoom=400\n' '' x11_fully_on Tabulocalc 640,480
    size=$(x11_size Tabulocalc)
    stop
    expect "$size" "296 288"
    expect "$(grep -E '^Zoom=' "$settings")" "Zoom=400"
    check_stored_tapes 640,480 'Left=1700\nTop=900\nWidth=250\nHeight=320'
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
