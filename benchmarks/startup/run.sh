#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The start-up and key-press benchmark: installs what it needs (the X server,
# the X test and damage libraries for its probe, Qt's GTK 3 platform theme and
# the accessibility bus, so that the GNOME figures are those of a real GNOME
# desktop), builds, then measures under a virtual X server of its own and a private D-Bus
# session. Extra arguments go to the probe (--rounds N, --key-rounds N,
# --presses N, --zoom PERCENT). Prints figures; fails nothing but a broken set-up.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

"$root/scripts/install-packages.sh" xvfb xauth dbus-daemon at-spi2-core \
    libx11-dev libxtst-dev libxdamage-dev qt6-gtk-platformtheme
"$root/scripts/setup.sh"
# Once more, now that the probe's libraries are there.
cmake -S "$root" -B "$root/build" -DTABULO_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$root/build" --target tabulocalc startup_reference startup_benchmark

valgrind=()
if command -v valgrind >/dev/null; then
    valgrind=(--valgrind "$(command -v valgrind)")
else
    echo "valgrind is not installed: no instruction counts"
fi

# Qt and GTK want a runtime folder of the user's own.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

bin="$root/build/benchmarks/startup"
# The X server's, the bus's and the services' own messages are shown only
# when it fails: only the probe writes to the terminal, through fd 3.
log="$XDG_RUNTIME_DIR/log"
if ! xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    dbus-run-session -- bash -c 'exec "$@" >&3' probe "$bin/startup_benchmark" \
    --calculator "$root/build/tabulocalc" --reference "$bin/startup_reference" \
    "${valgrind[@]}" "$@" 3>&1 >>"$log" 2>&1; then
    cat "$log" >&2
    exit 1
fi
