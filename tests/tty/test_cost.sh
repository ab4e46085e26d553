# Cost to operate in a real terminal: General on the bar, then O; the
# energy and the cost after each field; Esc back to the desktop.
. "$(dirname "$0")/lib.sh" "$1"
export LC_ALL=C.UTF-8

tty_start
tty_keys G
tty_wait "Cost To Operate"
tty_keys O
tty_wait "COST TO OPERATE"
tty_expect_first_at 2 33 "COST TO OPERATE"
tty_expect_first_at 13 55 ".10"

tty_field 100
tty_wait '$0.10'
tty_expect_first_at 17 55 "0.00"
tty_field 8
tty_field 30
tty_wait '$2.40'
tty_expect_first_at 17 54 "24.00"
tty_expect_first_at 18 54 '$0.10'
tty_expect_first_at 20 54 '$2.40'
tty_expect_first_at 19 23 "$(printf '─%.0s' $(seq 36))"

# A new price: the price field is current after the days.
tty_keys BSpace BSpace BSpace
tty_field .12
tty_wait '$2.88'
tty_expect_first_at 18 54 '$0.12'

tty_keys Escape
tty_wait_gone "COST TO OPERATE"
tty_wait "KORVANE Ver. 9.0"
tty_quit
echo "PASS"
