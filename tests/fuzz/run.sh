#!/bin/sh
# Builds the libFuzzer harnesses with clang and runs each for a while.
#   tests/fuzz/run.sh [seconds-per-harness]     (default 60)
# Needs clang++ with -fsanitize=fuzzer. Work files go to build/fuzz/.
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-60}
out=$root/build/fuzz
mkdir -p "$out"
flags="-std=c++17 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I$root"

clang++ $flags "$root/tests/fuzz/keydecode_fuzz.cpp" "$root/tui/key_decode.cpp" "$root/tui/cp437.cpp" \
    -o "$out/keydecode_fuzz"
clang++ $flags "$root/tests/fuzz/settings_fuzz.cpp" "$root/shell/colours.cpp" "$root/tui/screen.cpp" \
    -o "$out/settings_fuzz"

for h in keydecode_fuzz settings_fuzz; do
    mkdir -p "$out/$h.corpus"
    echo "== $h: $seconds s"
    (cd "$out" && "./$h" -max_total_time="$seconds" -max_len=256 "$h.corpus")
done
