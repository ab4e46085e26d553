#!/bin/bash
# In the C locale the program writes no UTF-8: box lines come from the
# terminal's line-drawing set, the degree sign too, and every screen stays
# readable (the desktop, a drop-down, a calculator).
. "$(dirname "$0")/lib.sh" "$1"

no_utf8() {
    if tty_screen | LC_ALL=C grep -q $'[\x80-\xff]'; then tty_fail "bytes of UTF-8 on the screen ($1)"; fi
}

TTY_WRAP="env LANG=C LC_ALL=C" tty_start
# tmux shows line-drawing characters by their letters when its own
# client is not UTF-8, and as box lines when it is: either is a frame.
first=$(tty_row 2)
case $first in
    lqqqq*k | ┌────*┐) ;;
    *) tty_fail "the desktop's top line is not a line-drawing frame: $first" ;;
esac
tty_expect_row 24 "KORVANE Ver. 9.0"
no_utf8 desktop

tty_keys G
tty_wait "Box Fill & Sizing"
tty_wait "Power Factor Correction"
no_utf8 "drop-down"
tty_keys Escape
tty_wait_gone "Box Fill & Sizing"

tty_keys M M
tty_wait "MOTOR CIRCUIT SPECIFICATION"
tty_screen | grep -qE "Nameplate Temperature Rise\((f|°)C\):" || tty_fail "no degree sign in the motor screen"
no_utf8 calculator
tty_keys Escape
tty_wait_gone "MOTOR CIRCUIT SPECIFICATION"
tty_quit
echo "PASS"
