# The fuse and breaker sizes page and the burial cover table from the
# Reference menu in a real terminal: values in place, keys other than Esc
# ignored, End to the notes, Esc back to the desktop, Quit.
. "$(dirname "$0")/lib.sh" "$1"
export LC_ALL=C.UTF-8

tty_start
tty_keys R
tty_wait "Standard Fuse & Breaker Sizes"
tty_keys F
tty_wait "STANDARD FUSE & BREAKER SIZES"

# Line k of the page on row 5 + k, from column 6.
tty_expect_row 6 "║     1*          30           80          200           500          1600"
tty_expect_row 10 "║     6*          40          100          250           601*         2500"
tty_expect_row 18 "║    25*          70          175          450          1200          6000"
tty_expect_row 20 "║    *  Fuse Rating Only."
tty_expect_row 24 "ESC To Return"

# Enter, F2, a letter and an arrow leave the page as it is.
tty_keys Enter F2 q Down
sleep 0.5
tty_expect_row 2 "STANDARD FUSE & BREAKER SIZES"
tty_expect_row 6 "1*          30"

tty_keys Escape
tty_wait "KORVANE Ver. 9.0"
tty_wait_gone "STANDARD FUSE & BREAKER SIZES"

tty_keys R
tty_wait "Underground Cover Requirements"
tty_keys U
tty_wait "MINIMUM COVER REQUIREMENTS"
tty_expect_row 5 "NEC Table 300-5"
tty_expect_row 13 "|   Col. 1   | Col. 2  |   Col. 3   |   Col. 4    |    Col. 5"
tty_expect_row 24 "↑,↓, Home, End, PgUp, PgDn To Scroll     ESC To Return"

# End: lines 41 to 57, the last locations and the four notes.
tty_keys End
tty_wait "Note 1: For SI units: one inch = 25.4 millimeters."
tty_expect_row 10 "    8 ........ In solid rock where covered by a minimum of 2 inches"
tty_expect_row 14 "Note 1: For SI units: one inch = 25.4 millimeters."
tty_expect_row 19 "Note 4: "
case $(tty_row 5) in *"NEC Table 300-5"*) tty_fail "first page still shown after End" ;; esac

tty_keys Escape
tty_wait "KORVANE Ver. 9.0"
tty_wait_gone "MINIMUM COVER REQUIREMENTS"

tty_quit
echo "PASS"
