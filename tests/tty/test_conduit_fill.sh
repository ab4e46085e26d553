#!/bin/bash
# The Conduit Selector in a real terminal: Pipe & Wire, C; one 12 AWG TW
# and three 12 AWG THHN; F2 shows the results; a key brings the grid back;
# Esc returns to the menu; Quit.
. "$(dirname "$0")/lib.sh" "$1"

# Columns count characters: the frames are UTF-8 on the pane.
export LC_ALL=C.UTF-8

tty_start
tty_keys P
sleep 0.3
tty_keys C
tty_wait "CONDUIT FILL CALCULATION"
tty_wait "F2 = Calculate"
tty_expect_at 6 34 " *"

tty_keys Down Down Down
sleep 0.2
tty_keys -l 1
tty_keys Tab
sleep 0.2
tty_keys -l 3
tty_keys F2
tty_wait "REQUIRED TRADE SIZE CONDUIT"
tty_expect_at 7 2 "       1           12         TW, THW            0.0252         0.0252"
tty_expect_at 8 2 "       3           12         THWN, THHN         0.0117         0.0351"
tty_expect_at 17 10 "Total Conductor Cross Sectional Area       =  0.0603 (Sq.in)"
tty_expect_at 18 10 "Total 1/2 Inch Conduit Cross Sectional Area =  0.30 (Sq.in)"
tty_expect_at 19 10 "Percent Conduit Fill For This Calculation  = 20.10 %"
tty_expect_at 21 20 "REQUIRED TRADE SIZE CONDUIT = 1/2 Inch"

# Any key: the grid comes back with the quantities in place.
tty_keys x
tty_wait "F2 = Calculate"
tty_expect_at 9 10 "1"
tty_expect_at 9 18 "3"

tty_keys Escape
tty_wait_gone "CONDUIT FILL CALCULATION"
tty_wait "KORVANE Ver. 9.0"
tty_quit
