#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a clean copy of the checkout into FOLDER: the tracked files as they
# are in the work tree, without anything a build left.
#   clean-copy.sh FOLDER
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mkdir -p "$1"
# A commit of the work tree's state, or nothing when it has no changes.
snapshot=$(git -C "$root" stash create)
git -C "$root" archive "${snapshot:-HEAD}" | tar -x -C "$1"
