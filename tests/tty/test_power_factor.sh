# Power factor correction in a real terminal: General then F; the existing
# and proposed columns, an error box, and Esc back to the desktop.
. "$(dirname "$0")/lib.sh" "$1"
export LC_ALL=C.UTF-8

tty_start
tty_keys G
tty_wait "Power Factor Correction"
tty_keys F
tty_wait "POWER FACTOR CORRECTION - SINGLE PHASE"
tty_field 240
tty_field 50
tty_field 9.6
tty_field 95
tty_wait "4.048769"
tty_expect_first_at 13 43 "80.00"
tty_expect_first_at 13 61 "95.00"
tty_expect_first_at 14 43 "36.85"
tty_expect_first_at 14 61 "18.15"
tty_expect_first_at 15 61 "10.10526"
tty_expect_first_at 17 43 "7.196469"
tty_expect_first_at 19 68 "80.00%"
tty_expect_first_at 20 68 "95.00%"
tty_expect_first_at 22 69 "4.048769"

# Desired 101: the error box; a key closes it and the results are gone.
tty_keys Up BSpace BSpace
tty_field 101
tty_wait "ERROR"
tty_wait "greater than 100%."
tty_keys Space
tty_wait_gone "ERROR"
tty_wait_gone "4.048769"

tty_keys Escape
tty_wait_gone "POWER FACTOR CORRECTION"
tty_wait "KORVANE Ver. 9.0"
tty_quit
echo "PASS"
