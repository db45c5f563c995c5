#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the bitmap sizes of the application icon from its SVG, for desktops
# that want them. Run it when the SVG changes and commit the PNGs.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/install-packages.sh" librsvg2-bin

id=io.github.tabulo.Calculator
icons=$root/resources/icons/hicolor
for size in 16 24 32 48 64 128 256; do
    folder=$icons/${size}x${size}/apps
    mkdir -p "$folder"
    rsvg-convert --width "$size" --height "$size" \
        --output "$folder/$id.png" "$icons/scalable/apps/$id.svg"
done
