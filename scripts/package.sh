#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a clean copy of the tree (the tracked files
# as they are in the work tree, without anything a build left) in
# build-package/, the Debian way: dpkg-buildpackage, which also runs the
# tests. Installs the Debian packages that the build needs and the tools that
# check the package (lintian, the desktop entry and AppStream validators, an
# X server for a first start). Prints the path of the .deb as its last line.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

"$root/scripts/install-packages.sh" \
    git dpkg-dev lintian desktop-file-utils appstream \
    xvfb xauth xdotool x11-utils

name=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Source)
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
out=$root/build-package
source=$out/$name-${version%-*}

rm -rf "$out"
"$root/scripts/clean-copy.sh" "$source"

"$root/scripts/install-packages.sh" --build-deps-of "$source"

(cd "$source" && dpkg-buildpackage -b -us -uc -Jauto)

echo "$out/${name}_${version}_$(dpkg-architecture -q DEB_HOST_ARCH).deb"
