#!/bin/sh
# The system calls of one whole run, counted by strace -f -c from exec to
# exit: start, the desktop drawn, Quit / Quit Korvane. Run in a
# pseudo-terminal of 80 x 25 made by script(1), TERM=xterm-256color.
#   tests/bench/startup_calls.sh path/to/korvane
bin=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
if ! command -v strace >/dev/null 2>&1 || ! command -v script >/dev/null 2>&1; then
    echo "system calls not counted (no strace or no script)"
    exit 0
fi
dir=$(mktemp -d "${TMPDIR:-/tmp}/korvane-calls.XXXXXX")
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
# The keys wait in the terminal until the program reads them; the last
# pause keeps the terminal open until the program has ended.
(sleep 0.5; printf Q; sleep 0.3; printf Q; sleep 1) |
    TERM=xterm-256color script -q -c "stty rows 25 cols 80; strace -f -c -o '$dir/counts' '$bin'" /dev/null >/dev/null
awk '$NF == "total" { total = $4 } $NF == "rt_sigaction" { sigaction = $4 }
     END { if (total == "") { print "system calls not counted (strace wrote no table)"; exit }
           printf "start to exit (the desktop, then Quit): %d system calls, %d of them rt_sigaction (strace -f -c)\n",
                  total, sigaction }' "$dir/counts"
