# Cost to operate in a real terminal: General on the bar, then O; the
# energy and the cost after each field; Esc back to the desktop.
. "$(dirname "$0")/lib.sh" "$1"
export LC_ALL=C.UTF-8

# expect_at ROW COL TEXT: TEXT starts at column COL of screen row ROW
# (columns count characters: the frame is UTF-8 on the pane).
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

tty_start
tty_keys G
tty_wait "Cost To Operate"
tty_keys O
tty_wait "COST TO OPERATE"
expect_at 2 33 "COST TO OPERATE"
expect_at 13 55 ".10"

tty_keys -l 100
tty_keys Enter
tty_wait '$0.10'
expect_at 17 55 "0.00"
tty_keys -l 8
tty_keys Enter
tty_keys -l 30
tty_keys Enter
tty_wait '$2.40'
expect_at 17 54 "24.00"
expect_at 18 54 '$0.10'
expect_at 20 54 '$2.40'
expect_at 19 23 "$(printf '─%.0s' $(seq 36))"

# A new price: the price field is current after the days.
tty_keys BSpace BSpace BSpace
tty_keys -l .12
tty_keys Enter
tty_wait '$2.88'
expect_at 18 54 '$0.12'

tty_keys Escape
tty_wait_gone "COST TO OPERATE"
tty_wait "KORVANE Ver. 9.0"
tty_quit
echo "PASS"
