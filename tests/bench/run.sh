#!/bin/sh
# Prints the figures of the measuring tool:  make bench
# (or tests/bench/run.sh BUILD-DIR after `make`, which builds the tool).
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
[ -x "$build/korvane_bench" ] || { echo "no $build/korvane_bench: run make first" >&2; exit 2; }
echo "== machine"
echo "$(nproc) processors, $(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //'), $(awk '/MemTotal/ {printf "%.1f GiB", $2 / 1048576}' /proc/meminfo)"
echo "== scripted session through the headless backend"
"$build/korvane_bench" session
echo "== real program in a pseudo-terminal"
"$build/korvane_bench" pty "$build/korvane"
# The ncurses peer, where `make bench` could build it (ncursesw present).
peer=
[ -x "$build/korvane_curses_peer" ] && peer=$build/korvane_curses_peer
echo "== whole process as a user sees it${peer:+, beside the ncurses peer}"
"$build/korvane_bench" process "$build/korvane" $peer
echo "== system calls of a whole run"
sh "$root/tests/bench/startup_calls.sh" "$build/korvane"
