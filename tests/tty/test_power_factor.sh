# Power factor correction in a real terminal: General then F; the existing
# and proposed columns, an error box, and Esc back to the desktop.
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

field() {
    tty_keys -l "$1"
    tty_keys Enter
}

tty_start
tty_keys G
tty_wait "Power Factor Correction"
tty_keys F
tty_wait "POWER FACTOR CORRECTION - SINGLE PHASE"
field 240
field 50
field 9.6
field 95
tty_wait "4.048769"
expect_at 13 43 "80.00"
expect_at 13 61 "95.00"
expect_at 14 43 "36.85"
expect_at 14 61 "18.15"
expect_at 15 61 "10.10526"
expect_at 17 43 "7.196469"
expect_at 19 68 "80.00%"
expect_at 20 68 "95.00%"
expect_at 22 69 "4.048769"

# Desired 101: the error box; a key closes it and the results are gone.
tty_keys Up BSpace BSpace
tty_keys -l 101
tty_keys Enter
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
