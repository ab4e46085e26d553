# The straight pull and the angle or U pull in 2023 mode: the same
# arithmetic, each screen naming its section of 314.28.
. "$(dirname "$0")/lib.sh" "$1"
export LC_ALL=C.UTF-8

tty_start --edition 2023

tty_keys G
tty_wait "Straight"
tty_keys S
tty_wait "JUNCTION, PULL BOX CALCULATION - STRAIGHT PULL"
tty_expect_row 4 "NEC 2023: 314.28(A)(1)"
tty_keys Down Down Down Enter
tty_wait "Minimum Box Length For Straight Pull = 10 Inches."
tty_keys Enter
tty_wait "Select Largest Conduit in one end of the box."
tty_expect_row 4 "NEC 2023: 314.28(A)(1)"
tty_keys Escape
tty_wait "KORVANE Ver. 9.0"
tty_wait_gone "STRAIGHT PULL"

tty_keys G
tty_wait "Angle Or U"
tty_keys U
tty_wait "JUNCTION, PULL BOX CALCULATION - ANGLE OR U PULL"
tty_expect_row 4 "NEC 2023: 314.28(A)(2)"
tty_keys Enter Enter Enter Enter
tty_field 1
tty_field 2
tty_wait "15.5 x 15.5"
tty_keys Escape
tty_wait "KORVANE Ver. 9.0"
tty_wait_gone "ANGLE OR U PULL"
tty_quit
echo "PASS"
