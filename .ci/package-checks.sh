#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CI on the Debian package of the checkout: built, checked by lintian and the
# desktop entry and AppStream validators, installed, started, printed from,
# and removed without a trace.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

echo "== the Debian package"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scripts/package.sh | tee "$work/package.log"
deb=$(tail -n 1 "$work/package.log")
package=$(dpkg-deb -f "$deb" Package)

echo "== lintian"
# The overridden tags are shown too, so no --fail-on: it would count them.
lintian --display-info --show-overrides "${deb%.deb}.changes" | tee "$work/lintian.log"
if grep -q '^[EW]: ' "$work/lintian.log"; then
    echo "lintian: errors or warnings"
    exit 1
fi

echo "== desktop entry and AppStream data"
dpkg-deb -x "$deb" "$work/content"
desktop=$(echo "$work"/content/usr/share/applications/*.desktop)
id=$(basename "$desktop" .desktop)
complaints=$(desktop-file-validate "$desktop")
echo "${complaints:-desktop-file-validate: no complaints}"
[ -z "$complaints" ]
# The screenshots and addresses are not fetched: CI has no network.
appstreamcli validate --pedantic --no-net --explain "$work/content/usr/share/metainfo/$id.metainfo.xml"

apt=$root/scripts/apt-get.sh
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
    echo "== removing the $package installed before"
    "$apt" purge "$package"
fi

echo "== installed"
(cd "$(dirname "$deb")" && "$apt" install "./$(basename "$deb")")
dpkg-query -L "$package" > "$work/files"

echo "== the installed program shows its window"
mkdir "$work/config"
XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/config xvfb-run -a -s "-screen 0 1024x768x24" .ci/window-appears.sh "$id"

echo "== the installed program loads no print support until Print…, then prints through its module"
tests/shell/app/print-module.sh "/usr/bin/$package"

echo "== removed without a trace"
"$apt" purge "$package"
if dpkg-query -W "$package" >/dev/null 2>&1; then
    dpkg-query -W -f='${Package} ${Status}\n' "$package"
    exit 1
fi
left=()
while IFS= read -r path; do
    # "/." is dpkg's name for the root; a folder stays while another package
    # has something in it.
    [ "$path" != /. ] || continue
    if [ -e "$path" ] && ! { [ -d "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1; }; then
        left+=("$path")
    fi
done < "$work/files"
if [ ${#left[@]} -gt 0 ]; then
    printf 'left behind: %s\n' "${left[@]}"
    exit 1
fi
echo "all $(wc -l < "$work/files") paths of $package gone but the folders other packages share"
