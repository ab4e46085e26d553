#!/bin/sh
# Builds the measuring tool against the built library and prints the
# figures:  tests/bench/run.sh     (after `make`)
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build
g++ -std=c++17 -O2 -Wall -Wextra -I"$root" "$root/tests/bench/bench.cpp" "$build/libkorvane_core.a" -lutil \
    -o "$build/korvane_bench"
echo "== output diff, scripted session"
"$build/korvane_bench" output
echo "== real program in a pseudo-terminal"
"$build/korvane_bench" pty "$build/korvane"
