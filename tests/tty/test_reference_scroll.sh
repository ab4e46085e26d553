# The conductor ampacity table from the Reference menu in a real terminal:
# its first page, End to the last page, Esc back to the desktop, Quit.
. "$(dirname "$0")/lib.sh" "$1"
export LC_ALL=C.UTF-8

tty_start
tty_keys R
tty_wait "Conductor Ampacity Table"
tty_keys A
tty_wait "CONDUCTOR AMPACITIES - NEC Table 310-16"

tty_expect_row 5 "Allowable Ampacities Of Insulated Conductors Rated 0-2000 Volts,"
tty_expect_row 6 "60-90°C, Not More Than 3 Conductors"
tty_expect_row 9 " Size │                Temperature Rating Of Conductor                 │ Size"
tty_expect_row 10 "├───────┬──────────┬───────────╥──────────┬──────────┬───────────┤"
tty_expect_row 14 "│ TYPES │  TYPES   │   TYPES   ║   TYPES  │  TYPES   │   TYPES   │"
tty_expect_row 24 "↑,↓, Home, End, PgUp, PgDn To Scroll     ESC To Return"

# End: the correction rows from 26-30 degC down to the footnote.
tty_keys End
tty_wait "temperature and for the number of conductors have been applied."
tty_expect_row 5 " 26-30 │1.00  │  1.00    │   1.00    ║  1.00    │  1.00    │   1.00   │78-86"
tty_expect_row 13 " 71-80 │....  │  ....    │    .41    ║  ....    │  ....    │    .41   │159-176"
tty_expect_row 14 "└──────┴──────────┴───────────╨──────────┴──────────┴──────────┘"
tty_expect_row 16 "* Unless the Code specifically permits otherwise elsewhere"
case $(tty_row 6) in *"Allowable"*) tty_fail "first page still shown after End" ;; esac

# Up shows one line more of the correction table.
tty_keys Up
tty_wait " 21-25 │1.08"
tty_expect_row 5 " 21-25 │1.08"
tty_expect_row 6 " 26-30 │1.00"

tty_keys Escape
tty_wait "KORVANE Ver. 9.0"
tty_wait_gone "CONDUCTOR AMPACITIES"

tty_quit
echo "PASS"
