#!/bin/bash
# The voltage drop calculator on the 2023 tables in a real terminal:
# General, D; 1000 ft of 2/0 copper in steel conduit, 480 V, 65 A at the
# default 85 % power factor, three phase and then single phase; a size
# above 1000 kcmil; Esc back to the menu; Quit.
. "$(dirname "$0")/lib.sh" "$1"

# Columns count characters: the frame is UTF-8 on the pane.
export LC_ALL=C.UTF-8

tty_start --edition 2023
tty_keys G
sleep 0.3
tty_keys D
tty_wait "VOLTAGE DROP CALCULATION - SINGLE OR THREE PHASE"
tty_expect_at 11 59 "85"
# Length, volts, amps, size, metal, phases; Enter keeps the 85 %; steel.
for entry in 1000 480 65 2/0 C 3 "" S; do
    tty_field "$entry"
    sleep 0.2
done
tty_wait "Percent"
tty_expect_at 15 28 "  0.1134 Ohms per 1000 ft"
tty_expect_at 16 27 "  12.77 Volts"
tty_expect_at 18 27 "   2.66 Percent"
tty_expect_at 21 6 "NEC 2023: Ch. 9 T9"

# The cursor went round to the length: up three fields to the phases.
tty_keys Up Up Up BSpace
sleep 0.2
tty_field 1
tty_wait "14.75 Volts"
tty_expect_at 18 27 "   3.07 Percent"

# 1250 kcmil (the cursor is on the power factor, three below the size):
# Table 8 at unity power factor, and the screen says so.
tty_keys Up Up Up BSpace BSpace BSpace
sleep 0.2
tty_field 1250
tty_wait "Not in Ch. 9 T9: DC resistance 0.0103 at PF 100 %"
tty_expect_at 21 6 "NEC 2023: Ch. 9 T8"

tty_keys Escape
tty_wait_gone "VOLTAGE DROP CALCULATION"
tty_wait "KORVANE Ver. 9.0"
tty_quit
