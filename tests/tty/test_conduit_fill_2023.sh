#!/bin/bash
# The Conduit Selector on the 2023 tables in a real terminal: Pipe & Wire,
# C; three 12 AWG THHN in EMT need 1/2; F5 chooses RMC; a key brings the
# grid back; Esc returns to the menu; Quit.
. "$(dirname "$0")/lib.sh" "$1"

# Columns count characters: the frames are UTF-8 on the pane.
export LC_ALL=C.UTF-8

tty_start --edition 2023
tty_keys P
sleep 0.3
tty_keys C
tty_wait "CONDUIT FILL CALCULATION - EMT"
tty_wait "F5=Raceway"
tty_expect_at 6 26 " *"

tty_keys Down Down Down
sleep 0.2
tty_keys Tab
sleep 0.2
tty_keys -l 3
tty_keys F2
tty_wait "REQUIRED TRADE SIZE EMT"
tty_expect_at 7 2 "       3           12         THHN, THWN         0.0133         0.0399"
tty_expect_at 17 10 "Total 1/2 Inch EMT Cross Sectional Area      =  0.304 (Sq.in)"
tty_expect_at 18 10 "Allowed At 40 % (3 Conductors)               =  0.122 (Sq.in)"
tty_expect_at 19 10 "Percent Raceway Fill For This Calculation    = 13.13 %"
tty_expect_at 20 20 "REQUIRED TRADE SIZE EMT = 1/2 Inch"
tty_expect_at 21 10 "NEC 2023: Ch. 9 T1, Ch. 9 T4, Ch. 9 T5"

# Any key: the grid again; F5 and the ninth line, RMC.
tty_keys x
tty_wait "F5=Raceway"
tty_keys F5
tty_wait "Rigid Metal Conduit"
tty_keys Down Down Down Down Down Down Down Down Enter
tty_wait "CONDUIT FILL CALCULATION - RMC"
tty_expect_at 9 18 "3"

tty_keys Escape
tty_wait_gone "CONDUIT FILL CALCULATION"
tty_wait "KORVANE Ver. 9.0"
tty_quit
