#!/bin/bash
# The pipe and wire selector in a real terminal: Pipe & Wire, P; the
# worked example (3 % limit, 40 A, 240 V, 100 ft, 2-wire, THWN copper,
# 31-35 C); F1 and back; Esc to the menu; Quit.
. "$(dirname "$0")/lib.sh" "$1"

tty_start
tty_keys P
sleep 0.3
tty_keys P
tty_wait "PIPE & WIRE SELECTOR"
for entry in 3 40 240 100; do
    tty_field "$entry"
    sleep 0.2
done
tty_keys F2
tty_wait "Select Circuit Type"
tty_keys Enter
sleep 0.2
tty_keys F3
tty_wait "Wire Type"
tty_keys Down Down Down Down Down Down Enter
sleep 0.2
tty_keys F4
tty_wait "Select Ambient Temperature"
tty_keys Down Enter
tty_wait "1/2 Inch"

# Columns count characters: the frames are UTF-8 on the pane.
export LC_ALL=C.UTF-8
tty_expect_at 14 37 "    50"
tty_expect_at 16 37 "  0.94"
tty_expect_at 17 37 "  1.00"
tty_expect_at 19 37 " 47.00"
tty_expect_at 21 19 " 2 "
tty_expect_at 21 41 "8 awg"
tty_expect_at 21 66 "1/2 Inch"
tty_expect_at 15 69 "  6.11"
tty_expect_at 16 69 "233.89"
tty_expect_at 17 69 "  2.55"
tty_expect_at 13 71 " 75°C"

tty_keys F1
tty_wait "CONDUCTOR/TERMINAL TEMPERATURE LIMITATIONS"
tty_keys Escape
tty_wait "PIPE & WIRE SELECTOR"
tty_expect_at 19 37 " 47.00"

tty_keys Escape
tty_wait_gone "PIPE & WIRE SELECTOR"
tty_wait "KORVANE Ver. 9.0"
tty_quit
