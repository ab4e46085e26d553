# The straight pull and the angle or U pull in a real terminal.
. "$(dirname "$0")/lib.sh" "$1"
export LC_ALL=C.UTF-8

tty_start

# Straight pull: 1 1/4 needs 10 inches; another calculation with 4 needs 32.
tty_keys G
tty_wait "Straight"
tty_keys S
tty_wait "JUNCTION, PULL BOX CALCULATION - STRAIGHT PULL"
tty_wait "Select Largest Conduit in one end of the box."
tty_keys Down Down Down Enter
tty_wait "Minimum Box Length For Straight Pull = 10 Inches."
tty_row 19 | grep -qF "Largest Trade Size Conduit In End Of Box = 1 1/4 Inch" || tty_fail "row 19: $(tty_row 19)"
tty_row 24 | grep -qF "ESC = Quit   ENTER = Another Calc   F2 = View Standard Boxes" || tty_fail "row 24: $(tty_row 24)"
tty_keys x
sleep 0.3
tty_row 22 | grep -qF "10 Inches." || tty_fail "a stray key changed the result"
tty_keys Enter
tty_wait "Select Largest Conduit in one end of the box."
tty_wait_gone "10 Inches."
tty_keys End Enter
tty_wait "Minimum Box Length For Straight Pull = 32 Inches."
tty_keys Escape
tty_wait "KORVANE Ver. 9.0"
tty_wait_gone "STRAIGHT PULL"

# Angle or U pull: two 2-inch and one 1 1/2-inch give 15.5 x 15.5.
tty_keys G
tty_wait "Angle Or U"
tty_keys U
tty_wait "JUNCTION, PULL BOX CALCULATION - ANGLE OR U PULL"
tty_wait "Minimum Box Size In Inches :"
tty_keys Enter Enter Enter Enter
tty_field 1
tty_field 2
tty_wait "15.5 x 15.5"
line=$(tty_row 20)
before=${line%%" 15.5 x 15.5"*}
[ "${#before}" -eq 50 ] || tty_fail "result not from column 51: '$line'"
tty_keys Escape
tty_wait "KORVANE Ver. 9.0"
tty_wait_gone "ANGLE OR U PULL"
tty_quit
echo "PASS"
