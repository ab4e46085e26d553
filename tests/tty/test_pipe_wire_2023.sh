#!/bin/bash
# The pipe and wire selector of a 2023 run in a real terminal: 40 A
# continuous, single phase, THHN copper at 30 C, 75 C terminations gives
# 50 A, a 50 A device, 8 AWG and a 10 AWG grounding conductor; 6 and then
# 9 current-carrying conductors raise it to 6 AWG; Esc to the menu; Quit.
. "$(dirname "$0")/lib.sh" "$1"

tty_start --edition 2023
tty_keys P
sleep 0.3
tty_keys P
tty_wait "PIPE & WIRE SELECTOR"
tty_wait "Current-carrying conductors"
tty_keys Enter                    # drop limit 0
for entry in 40 240 50; do
    tty_field "$entry"
    sleep 0.2
done
tty_keys Enter Enter Enter        # ambient 30, phases 1, conductors by the phases
sleep 0.2
tty_keys BSpace
tty_field Y                       # continuous
tty_wait "10 AWG"

# Columns count characters: the frames are UTF-8 on the pane.
export LC_ALL=C.UTF-8
tty_expect_at 13 31 "  50.00 A"
tty_expect_at 14 31 "8 AWG Cu"
tty_expect_at 15 31 " 55 A at 90°C"
tty_expect_at 17 31 "100 % (2)"
tty_expect_at 19 31 " 50 A at 75°C"
tty_expect_at 13 70 "   50 A"
tty_expect_at 14 70 "10 AWG"
tty_expect_at 15 70 "1/2"
tty_expect_first_at 21 4 "NEC 2023: 210.19(A)(1), 240.6(A),"

tty_keys Up Up                    # back to the conductor count
sleep 0.2
tty_field 6
tty_wait "6 AWG Cu"
tty_expect_at 17 31 " 80 % (6)"
tty_expect_at 18 31 "  60.00 A"
tty_keys Up BSpace
tty_field 9
tty_wait " 70 % (9)"
tty_expect_at 14 31 "6 AWG Cu"
tty_expect_at 18 31 "  52.50 A"

tty_keys Escape
tty_wait_gone "PIPE & WIRE SELECTOR"
tty_quit
