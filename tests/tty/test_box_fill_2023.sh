# Box fill in 2023 mode in a real terminal: the edition line, five #12
# grounding conductors counted as 1.25 allowances, and the box named for
# the count, of any type and then of a type chosen.
. "$(dirname "$0")/lib.sh" "$1"
export LC_ALL=C.UTF-8

tty_start --edition 2023
tty_keys G
tty_wait "Box Fill"
tty_keys B
tty_wait "BOX FILL & SIZING"
tty_expect_row 4 "NEC 2023: 314.16(A), 314.16(B)"
tty_expect_first_at 11 31 "How Many Grounding Conductors ....... [Qty]"

# Four #12, then five #12 grounding conductors.
tty_keys Enter Enter Enter
tty_field 4
tty_keys Enter Enter Enter Enter Enter Enter Enter
tty_field 5
tty_wait "Equipment Ground Conductors"
tty_field 12
tty_wait_gone "Equipment Ground Conductors"
tty_wait "11.81"
tty_expect_row 15 "5 Grounding Conductors Count 1.25 Allowances of 2.25 Cu. In. (# 12)"
tty_expect_first_at 16 71 "9.00"
tty_expect_first_at 19 71 "2.81"
tty_expect_first_at 21 70 "11.81"
tty_expect_at 22 35 "4 x 1 1/4 Round or Oct. (12.5 Cu. In.)"

# A square box asked for.
tty_field s
tty_wait "4 x 1 1/4 Square (18 Cu. In.)"
tty_expect_at 22 35 "4 x 1 1/4 Square (18 Cu. In.)"

tty_keys Escape
tty_wait "KORVANE Ver. 9.0"
tty_wait_gone "BOX FILL & SIZING"
tty_quit
echo "PASS"
