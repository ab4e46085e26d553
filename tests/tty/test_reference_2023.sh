# The conductor ampacity table and the fuse and breaker sizes in a 2023
# run: Table 310.16 with its changed rows and the 240.4(D) limit of 14 AWG
# copper, Table 240.6(A) with 10 A as a rating for breakers too.
. "$(dirname "$0")/lib.sh" "$1"
export LC_ALL=C.UTF-8

tty_start --edition 2023
tty_keys R
tty_wait "Conductor Ampacity Table"
tty_keys A
tty_wait "CONDUCTOR AMPACITIES - NEC 2023 Table 310.16"
tty_expect_row 18 "   14 │   15* │    20*   │     25*   ║  ....    │"
tty_expect_row 24 "↑,↓, Home, End, PgUp, PgDn To Scroll     ESC To Return"

# A page down: lines 18 to 34, 3 AWG on row 7 and 1 AWG on row 9.
tty_keys PageDown
tty_wait "    3 │   85  │"
tty_expect_row 7 "    3 │   85  │   100    │    115    ║    65    │"
tty_expect_row 9 "    1 │  110  │   130    │    145    ║    85    │"

# End: the 240.4(D) limits close the table.
tty_keys End
tty_wait "(8)   10 AWG   copper"
tty_expect_row 17 "(4)   14 AWG   copper                            15 A"

tty_keys Escape
tty_wait_gone "CONDUCTOR AMPACITIES"

tty_keys R
tty_wait "Standard Fuse & Breaker Sizes"
tty_keys F
tty_wait "STANDARD FUSE & BREAKER SIZES"
tty_expect_row 4 "NEC 2023 Table 240.6(A)"
tty_expect_row 7 "║     1*          30           80          200           500          1600"
tty_expect_row 13 "║    10           45          110          300           700          3000"
tty_expect_row 11 "601*"
tty_expect_row 22 "10 A: a breaker rating too from 2023 on"
case $(tty_row 13) in *"10*"*) tty_fail "10 A marked as a fuse rating only: $(tty_row 13)" ;; esac

tty_keys Escape
tty_wait "KORVANE Ver. 9.0"
tty_wait_gone "STANDARD FUSE & BREAKER SIZES"

tty_quit
echo "PASS"
