#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws docs/screenshots/{compact,extended}.png, and the same in the dark and
# high-contrast schemes ({compact,extended}-{dark,high-contrast}.png), from the
# offscreen window at twice the size, so that they read well on any screen.
# Run it after a change that shows in the window.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
mkdir -p "$root/docs/screenshots"
for scheme in "" dark high-contrast; do
    QT_SCALE_FACTOR=2 "$root/build/tools/screenshots/tabulo-screenshots" \
        "$root/docs/screenshots" 100 $scheme
done
