# Box fill in a real terminal: the worked box typed field by field, the
# strap and ground pop-ups, the box table over it and the form going on
# afterwards with the same screen.
. "$(dirname "$0")/lib.sh" "$1"
export LC_ALL=C.UTF-8

# settle: waits until the pane stops changing.
settle() {
    local last now i=0
    last=$(tty_screen)
    while [ $i -lt 30 ]; do
        sleep 0.1
        now=$(tty_screen)
        [ "$now" = "$last" ] && return 0
        last=$now
        i=$((i + 1))
    done
}

tty_start
tty_keys G
tty_wait "Box Fill"
tty_keys B
tty_wait "BOX FILL & SIZING"
tty_expect_first_at 2 32 "BOX FILL & SIZING"
tty_expect_first_at 24 22 "ESC = Quit       F2 = View Box Table"
tty_expect_first_at 6 4 "Quantity of # 18:"

tty_keys Enter Enter
tty_field 4
tty_keys -l 2
tty_keys Enter Enter Enter Enter
tty_field 1
tty_wait "DEVICE # 1"
tty_wait "Size Of Largest Conductor Connected To This Device:"
tty_field 12
tty_wait_gone "DEVICE # 1"
tty_keys Enter
tty_keys -l y
tty_keys Enter Enter
tty_field y
tty_wait "Equipment Ground Conductors"
tty_field 14
tty_wait_gone "Equipment Ground Conductors"
tty_field n
tty_wait "21.25"
tty_expect_first_at 16 70 "12.50"
tty_expect_first_at 17 71 "4.50"
tty_expect_first_at 18 71 "2.25"
tty_expect_first_at 19 71 "2.00"
tty_expect_first_at 21 70 "21.25"

# F2 shows the box table; leaving it brings the calculator back unchanged.
settle
before=$(tty_screen)
tty_keys F2
settle
if [ "$(tty_screen)" != "$before" ]; then
    tty_keys Escape
    settle
fi
[ "$(tty_screen)" = "$before" ] || tty_fail "the calculator screen did not come back unchanged"

# The form goes on in field 1: three #18 add 4.50.
tty_field 3
tty_wait "25.75"
tty_expect_first_at 16 70 "17.00"

tty_keys Escape
tty_wait "KORVANE Ver. 9.0"
tty_wait_gone "BOX FILL & SIZING"
tty_quit
echo "PASS"
