#!/bin/bash
# The voltage drop calculator in a real terminal: General, D; the example
# run of 100 ft, 120 V, 20 A, 12 AWG copper; Esc back to the menu; Quit.
. "$(dirname "$0")/lib.sh" "$1"

tty_start
tty_keys G
sleep 0.3
tty_keys D
tty_wait "VOLTAGE DROP CALCULATION - SINGLE PHASE"
for entry in 100 120 20 12 C; do
    tty_field "$entry"
    sleep 0.2
done
tty_wait "Percent"

# Columns count characters: the frame is UTF-8 on the pane.
export LC_ALL=C.UTF-8
expect_result() {
    local row=$1 want=$2 line got
    line=$(tty_row "$row")
    got=${line:42:17}
    [ "$got" = "$want" ] || tty_fail "row $row: '$got', expected '$want'"
}
expect_result 19 "   7.72 Volts    "
expect_result 20 " 112.28 Volts    "
expect_result 21 "   6.43 Percent  "

tty_keys Escape
tty_wait_gone "VOLTAGE DROP CALCULATION"
tty_wait "KORVANE Ver. 9.0"
tty_quit
