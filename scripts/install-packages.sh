#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs those of the Debian packages named on the command line that are
# missing, through sudo when not run as root. With --build-deps-of, the
# build dependencies of the Debian source tree in that folder instead.
#   install-packages.sh PACKAGE...
#   install-packages.sh --build-deps-of FOLDER
set -euo pipefail
apt=$(dirname "${BASH_SOURCE[0]}")/apt-get.sh

install=()
if [ "${1-}" = --build-deps-of ]; then
    if ! (cd "$2" && dpkg-checkbuilddeps 2>/dev/null); then
        echo "Installing the build dependencies of $2"
        install=(build-dep "$2")
    fi
else
    missing=()
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        install=(install --no-install-recommends "${missing[@]}")
    fi
fi

if [ ${#install[@]} -gt 0 ]; then
    "$apt" update
    "$apt" "${install[@]}"
fi
