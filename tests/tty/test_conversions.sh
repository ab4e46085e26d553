# The load and motor conversions in a real terminal: General then A (amperes
# of a load), General then P (amperes of a motor).
. "$(dirname "$0")/lib.sh" "$1"
export LC_ALL=C.UTF-8

tty_start
tty_keys G
tty_wait "Amps, Knowing V, VA & PF"
tty_keys A
tty_wait "Amperes When Volts, VA And PF Are Known"
tty_expect_first_at 19 25 "Amperage Of Load:"
tty_field 3
# 220 V is not a standard voltage: refused, the cursor stays; then 208.
tty_field 220
tty_wait "220"
sleep 0.3
tty_expect_first_at 10 59 "220"
tty_keys BSpace BSpace BSpace
tty_field 208
tty_field 10000
tty_field 90
tty_wait "30.88"
tty_expect_first_at 19 46 "30.88"
tty_expect_first_at 10 59 "208"
tty_keys Escape
tty_wait_gone "Amperes When Volts"
tty_wait "KORVANE Ver. 9.0"

tty_keys G
tty_wait "Amps, Knowing V, HP, PF & EFF"
tty_keys P
tty_wait "MOTOR AMPS WHEN V, HP, PF & EFF ARE KNOWN"
tty_field 3
tty_field 460
tty_field 10
tty_field 85
tty_field 90
tty_wait "12.3"
tty_expect_first_at 20 48 "12.3"
tty_expect_first_at 20 25 "Motor Amperes . :"
tty_keys Escape
tty_wait_gone "MOTOR AMPS"
tty_wait "KORVANE Ver. 9.0"
tty_quit
echo "PASS"
