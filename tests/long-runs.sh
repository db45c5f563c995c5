#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Long runs for CI, after the sanitizer build in build-sanitize: a million
# random keys through tabulo-keys under the sanitizers with the display
# checked, then the settings reader and writer fuzzed for 60 seconds
# (clang's libFuzzer, installed here when missing).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

echo "== a million random keys through tabulo-keys, under the sanitizers"
cmake --build build-sanitize --target tabulo-keys random-keys
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
seed=${TABULO_RANDOM_SEED:-$(date +%s)}
echo "seed $seed"
build-sanitize/tests/tools/random-keys "$seed" 1000000 |
    build-sanitize/tabulo-keys |
    build-sanitize/tests/tools/random-keys --check

echo "== the settings reader and writer under libFuzzer, 60 seconds"
scripts/install-packages.sh clang libclang-rt-14-dev
if [ ! -f build-fuzz/build.ninja ]; then
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTABULO_FUZZ=ON -DTABULO_BUILD_BENCHMARKS=OFF
fi
cmake --build build-fuzz --target profile_fuzz
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
printf '[Form]\nLeft=500\nTop=400\n\n[Audible]\nWarning Beep=1\n\n[Memory]\nContents=0\n' >"$corpus/lf"
printf '; kept\r\n[Form]\r\nLeft = 12\r\n[Memory]\r\nContents="1.5"' >"$corpus/crlf"
printf '[Form]\rLeft=1\r\r[Other]\rKey=Value\r' >"$corpus/cr"
printf '\xef\xbb\xbf[Form]\nLeft=1\n' >"$corpus/bom"
printf '\xff\xfe[\0F\0o\0r\0m\0]\0\r\0\n\0L\0=\x001\0' >"$corpus/utf16le"
printf '\xfe\xff\0[\0F\0]\0\n\0L\0=\0001' >"$corpus/utf16be"
build-fuzz/tests/fuzz/profile_fuzz -max_total_time=60 -max_len=8192 -print_final_stats=1 \
    -artifact_prefix="$root/build-fuzz/" "$corpus"
