#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# apt-get with its arguments, without questions, through sudo when not run
# as root.
set -euo pipefail
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
exec "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q "$@"
