#!/bin/bash
# The motor branch circuit screen on the 2023 tables in a real terminal:
# three phase 460 V 10 HP on an inverse-time breaker, then single phase
# 230 V 5 HP on a dual-element fuse, on 75 C and then 60 C terminations.
. "$(dirname "$0")/lib.sh" "$1"

tty_start --edition 2023
tty_keys M
sleep 0.3
tty_keys M
tty_wait "MOTOR CIRCUIT SPECIFICATION"
tty_wait "Terminations rated (60/75 C)"

# retype TEXT: the current field's text replaced, then the next field.
retype() {
    tty_keys Home C-End
    tty_field "$1"
}

for entry in 3 26 1.15 40; do
    tty_field "$entry"
    sleep 0.2
done
tty_pick F2 "Select Voltage" 4
tty_pick F5 "Select HP" 8
tty_pick F3 "Select Motor Type" 0
tty_pick F4 "Select Protective Device" 3
tty_pick F6 "Wire Type / Location" 5
tty_wait "standard rating"

export LC_ALL=C.UTF-8
tty_expect_at 14 3 "FULL-LOAD CURRENT (430.250)  :  14.00 A  x 125 % (430.22) ....... :  17.50 A"
tty_expect_at 15 3 "CONDUCTOR SIZE ............. :  14 AWG   Terminations (75 C) .... :  20.00 A"
tty_expect_at 18 3 "OVERLOAD PROTECTION : 26 A x 125 % =  32.50 A"
tty_expect_at 19 3 "SHORT-CIRCUIT DEVICE: 14 A x 250 % =  35.00 A: standard rating 35 A"
tty_expect_at 21 4 "NEC 2023: 430.250, 430.22, 430.32, 430.52(C)(1), 240.6(A), 310.16, 250.122"
unset LC_ALL

# Single phase: back up to the phases (the cursor is on the ambient), then
# the 230 V 5 HP motor with service factor 1.0 and a 50 C rise.
for i in 1 2 3 4; do tty_keys Up; done
retype 1
tty_keys Down
retype 1.0
retype 50
tty_pick F2 "Select Voltage" 3
tty_pick F5 "Select HP" 9
tty_pick F4 "Select Protective Device" 1
tty_wait "next standard rating"

export LC_ALL=C.UTF-8
tty_expect_at 12 16 "Single-phase"
tty_expect_at 14 3 "FULL-LOAD CURRENT (430.248)  :  28.00 A  x 125 % (430.22) ....... :  35.00 A"
tty_expect_at 15 3 "CONDUCTOR SIZE ............. :  10 AWG   Terminations (75 C) .... :  35.00 A"
tty_expect_at 18 3 "OVERLOAD PROTECTION : 26 A x 115 % =  29.90 A"
tty_expect_at 19 3 "SHORT-CIRCUIT DEVICE: 28 A x 175 % =  49.00 A: next standard rating 50 A"
unset LC_ALL

# 60 C terminations: from the ambient down two fields.
tty_keys Down Down
retype 60
tty_wait "Terminations (60 C)"
export LC_ALL=C.UTF-8
tty_expect_at 15 3 "CONDUCTOR SIZE ............. :   8 AWG   Terminations (60 C) .... :  40.00 A"
unset LC_ALL

tty_keys Escape
tty_wait_gone "MOTOR CIRCUIT SPECIFICATION"
tty_quit
