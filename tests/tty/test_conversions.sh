# The load and motor conversions in a real terminal: General then A (amperes
# of a load), General then P (amperes of a motor).
. "$(dirname "$0")/lib.sh" "$1"
export LC_ALL=C.UTF-8

# expect_at ROW COL TEXT: TEXT starts at column COL of screen row ROW.
expect_at() {
    local line before
    line=$(tty_row "$1")
    case $line in
        *"$3"*) ;;
        *) tty_fail "row $1 lacks '$3': '$line'" ;;
    esac
    before=${line%%"$3"*}
    [ "${#before}" -eq $(($2 - 1)) ] || tty_fail "row $1: '$3' at column $((${#before} + 1)), expected $2"
}

# field TEXT: types TEXT and ends the field with Enter.
field() {
    tty_keys -l "$1"
    tty_keys Enter
}

tty_start
tty_keys G
tty_wait "Amps, Knowing V, VA & PF"
tty_keys A
tty_wait "Amperes When Volts, VA And PF Are Known"
expect_at 19 25 "Amperage Of Load:"
field 3
# 220 V is not a standard voltage: refused, the cursor stays; then 208.
field 220
tty_wait "220"
sleep 0.3
expect_at 10 59 "220"
tty_keys BSpace BSpace BSpace
field 208
field 10000
field 90
tty_wait "30.88"
expect_at 19 46 "30.88"
expect_at 10 59 "208"
tty_keys Escape
tty_wait_gone "Amperes When Volts"
tty_wait "KORVANE Ver. 9.0"

tty_keys G
tty_wait "Amps, Knowing V, HP, PF & EFF"
tty_keys P
tty_wait "MOTOR AMPS WHEN V, HP, PF & EFF ARE KNOWN"
field 3
field 460
field 10
field 85
field 90
tty_wait "12.3"
expect_at 20 48 "12.3"
expect_at 20 25 "Motor Amperes . :"
tty_keys Escape
tty_wait_gone "MOTOR AMPS"
tty_wait "KORVANE Ver. 9.0"
tty_quit
echo "PASS"
