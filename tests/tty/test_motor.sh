#!/bin/bash
# The motor branch circuit screen in a real terminal: Motor, M; the worked
# example (27 A, 1.15, 40 C, 80 %; squirrel cage, full voltage, 230 V,
# 5 HP, F to V, THWN copper, 26-30 C, inverse time breaker); F1 and back;
# Esc to the menu; Quit.
. "$(dirname "$0")/lib.sh" "$1"

tty_start
tty_keys M
sleep 0.3
tty_keys M
tty_wait "MOTOR CIRCUIT SPECIFICATION"
for entry in 27 1.15 40 80; do
    tty_field "$entry"
    sleep 0.2
done

tty_pick F2 "Select Motor Type" 0
tty_pick F3 "Select Start Method" 0
tty_pick F4 "Select Volts" 5
tty_pick F5 "Select HP" 9
tty_pick F6 "B To E" 1
tty_pick F7 "Location" 6
tty_pick F8 "Select Ambient Temperature" 0
tty_pick F9 "Non Timedelay Fuse" 3
tty_wait "Next Std. Size"

# Columns count characters: the frames are UTF-8 on the pane.
export LC_ALL=C.UTF-8
tty_expect_at 14 32 "  35.00"
tty_expect_at 16 32 "   1.00"
tty_expect_at 17 32 "   1.25"
tty_expect_at 18 32 "  43.75"
tty_expect_at 14 72 "  50.00"
tty_expect_at 16 72 "   1.00"
tty_expect_at 17 72 "  50.00"
tty_expect_at 19 27 "   8  Awg."
tty_expect_at 20 27 " 27 Amps x 125 % =  33.75 Amps"
tty_expect_at 21 27 "  87.50 Amps:   Next Std. Size = 90 Amps"
tty_expect_at 12 26 " 75°C"

tty_keys F1
tty_wait "CONDUCTOR/TERMINAL TEMPERATURE LIMITATIONS"
tty_keys Escape
tty_wait "MOTOR CIRCUIT SPECIFICATION"
tty_expect_at 18 32 "  43.75"

tty_keys Escape
tty_wait_gone "MOTOR CIRCUIT SPECIFICATION"
tty_wait "KORVANE Ver. 9.0"
tty_quit
