#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs COMMAND in a fresh minimal Debian SUITE (a chroot) holding a clean copy
# of the checkout, from the copy's root, as root; through sudo when not run as
# root. The base system is made once with debootstrap from the Debian mirror
# of the machine's own apt sources and kept as a tarball, the packages apt
# downloads beside it; each run unpacks the tarball anew and removes it after.
#   in-debian.sh SUITE COMMAND...      e.g. in-debian.sh trixie scripts/test.sh
# TABULO_DEBIAN_CACHE sets the cache folder (default /var/cache/tabulocalc:
# what the machine keeps between runs and reboots, and anyone may delete),
# TABULO_DEBIAN_MIRROR the mirror.
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "usage: $0 SUITE COMMAND..." >&2
    exit 2
fi
if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=TABULO_DEBIAN_CACHE,TABULO_DEBIAN_MIRROR "$0" "$@"
fi

# The second stage, in a mount and process namespace of its own (below):
# what it mounts, and every process it leaves, ends with it, whatever way the
# command ends.
if [ -n "${TABULO_DEBIAN_ROOT-}" ]; then
    target=$TABULO_DEBIAN_ROOT
    mount --make-rprivate /
    # Its root a mount of its own, as a system's is: programs inside may
    # change how "/" propagates (a private mount namespace of a test's).
    mount --bind "$target" "$target"
    mount -t proc proc "$target/proc"
    mount -t sysfs sysfs "$target/sys"
    # A /dev of its own with the host's harmless devices, so that nothing
    # done inside reaches the host's.
    mount -t tmpfs -o mode=755,nosuid dev "$target/dev"
    for device in null zero full random urandom tty; do
        touch "$target/dev/$device"
        mount --bind "/dev/$device" "$target/dev/$device"
    done
    mkdir "$target/dev/pts" "$target/dev/shm"
    mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$target/dev/pts"
    ln -s pts/ptmx "$target/dev/ptmx"
    mount -t tmpfs -o mode=1777,nosuid,nodev shm "$target/dev/shm"
    ln -s /proc/self/fd "$target/dev/fd"
    cp /etc/resolv.conf "$target/etc/resolv.conf"
    shift
    chroot "$target" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        /bin/bash -c 'cd /src/tabulocalc && exec "$@"' command "$@"
    exit
fi

suite=$1
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
arch=$(dpkg --print-architecture)
cache=${TABULO_DEBIAN_CACHE:-/var/cache/tabulocalc}
tarball=$cache/debian-$suite-$arch.tar.gz
debs=$cache/debs-$suite-$arch

"$root/scripts/install-packages.sh" debootstrap debian-archive-keyring git

if [ -z "${TABULO_DEBIAN_MIRROR-}" ]; then
    TABULO_DEBIAN_MIRROR=$(apt-get indextargets --format '$(SITE) $(LABEL) $(TARGET_OF)' |
        awk '$2 == "Debian" && $3 == "deb" { print $1; exit }')
fi
mirror=${TABULO_DEBIAN_MIRROR:-http://deb.debian.org/debian}

mkdir -p "$cache" "$debs"
# One base system at a time; a month old, it is made anew, so that the
# packages installed inside upgrade little of it.
exec {lock}> "$cache/.lock"
flock "$lock"
if [ -z "$(find "$tarball" -mtime -30 2>/dev/null)" ]; then
    echo "== making a minimal Debian $suite from $mirror in $tarball"
    base=$(mktemp -d "${TMPDIR:-/var/tmp}/debian-$suite.XXXXXX")
    trap 'rm -rf --one-file-system "$base"' EXIT
    debootstrap --variant=minbase --arch="$arch" --cache-dir="$debs" "$suite" "$base" "$mirror"
    # Packages installed inside start no services.
    printf '#!/bin/sh\nexit 101\n' > "$base/usr/sbin/policy-rc.d"
    chmod +x "$base/usr/sbin/policy-rc.d"
    find "$base/var/cache/apt/archives" "$base/var/lib/apt/lists" -maxdepth 1 -type f -delete
    tar -C "$base" --numeric-owner -czf "$tarball.new" .
    mv "$tarball.new" "$tarball"
    rm -rf --one-file-system "$base"
    trap - EXIT
fi
flock -u "$lock"

target=$(mktemp -d "${TMPDIR:-/var/tmp}/debian-$suite.XXXXXX")
# What apt downloaded inside goes back to the cache for the next run; each
# run has its own copy, so that runs at the same time do not share apt's lock.
# --one-file-system: nothing mounted inside is visible here anyway.
finish() {
    find "$target/var/cache/apt/archives" -maxdepth 1 -name '*.deb' \
        -exec cp -n -l -t "$debs" {} + 2>/dev/null || true
    rm -rf --one-file-system "$target"
}
trap finish EXIT
echo "== a fresh Debian $suite in $target"
tar -C "$target" --numeric-owner -xzf "$tarball"
# The system's root, which every user of it must be able to walk through:
# mktemp made it, and the tarball's first entry, its creator's alone.
chmod 755 "$target"
find "$debs" -maxdepth 1 -name '*.deb' -exec cp -l -t "$target/var/cache/apt/archives" {} + 2>/dev/null ||
    find "$debs" -maxdepth 1 -name '*.deb' -exec cp -t "$target/var/cache/apt/archives" {} +
# The clean copy as a checkout of one commit, so that the scripts that copy
# the checkout work inside it too.
"$root/scripts/clean-copy.sh" "$target/src/tabulocalc"
git -C "$target/src/tabulocalc" init -q
git -C "$target/src/tabulocalc" add -A
git -C "$target/src/tabulocalc" -c user.name=in-debian -c user.email=in-debian@localhost \
    commit -q -m "The checkout's state"

shift
TABULO_DEBIAN_ROOT=$target unshare --mount --pid --fork -- "$0" "$suite" "$@"
