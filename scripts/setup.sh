#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build needs (only those missing), then
# configures and builds everything in build/. Quick when nothing changed.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

"$root/scripts/install-packages.sh" \
    cmake ninja-build g++ \
    libgtest-dev libgmock-dev libbenchmark-dev \
    qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev pkg-config \
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n \
    fonts-dejavu-core \
    locales \
    xvfb x11-utils openbox weston qt6-wayland xdotool xclip libsm-dev poppler-utils \
    python3 dbus-daemon libglib2.0-bin python3-dbus python3-gi \
    dbus-bin orca python3-pyatspi at-spi2-core procps

if [ ! -f "$root/build/build.ninja" ]; then
    cmake -S "$root" -B "$root/build" -G Ninja
fi
cmake --build "$root/build"
