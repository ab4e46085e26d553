# The desktop and menu bar in a real 80 x 25 terminal, the Color Display
# choice written to korvane9.ini, and Quit giving the terminal back.
. "$(dirname "$0")/lib.sh" "$1"

tty_start

# Row 2 (the desktop's frame top) on a blue background: capture-pane writes
# a colour only where it changes, so the start of the row tells.
on_blue() { tty_screen_escapes | sed -n 2p | grep -q '^[^ ]*44m'; }

export LC_ALL=C.UTF-8
tty_expect_first_at 1 3 "Lighting"
tty_expect_first_at 1 13 "Motor"
tty_expect_first_at 1 20 "General"
tty_expect_first_at 1 29 "Reference"
tty_expect_first_at 1 40 "Pipe & Wire"
tty_expect_first_at 1 53 "Setup"
tty_expect_first_at 1 60 "Quit"
[ "$(tty_row 2)" = "╔$(printf '═%.0s' $(seq 78))╗" ] || tty_fail "row 2 is not the double frame top"
[ "$(tty_row 23)" = "╠$(printf '═%.0s' $(seq 78))╣" ] || tty_fail "row 23 is not the divider"
[ "$(tty_row 25)" = "╚$(printf '═%.0s' $(seq 78))╝" ] || tty_fail "row 25 is not the frame bottom"
tty_expect_first_at 24 32 "KORVANE Ver. 9.0"
on_blue && tty_fail "desktop on blue before Color Display"
[ ! -e korvane9.ini ] || tty_fail "settings file written before any choice"

# Setup / Color Display writes the colour scheme.
tty_keys S
tty_wait "Color Display"
tty_keys C
i=0
while [ ! -s korvane9.ini ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
printf '7,1,0,7,4,8,15,0,12\r\n' > expected.ini
cmp -s korvane9.ini expected.ini || { od -c korvane9.ini >&2; tty_fail "korvane9.ini holds the wrong bytes"; }

# The desktop comes back in the new colours: the frame on blue (SGR 44).
tty_wait "KORVANE Ver. 9.0"
tty_until 5 "desktop not on blue after Color Display" on_blue

tty_quit

# Bright colours (the hot keys are bright white in the mono scheme): SGR 97
# where the terminal has 16 colours, bold on the Linux console.
rm -f korvane9.ini
tty_start
tty_screen_escapes | sed -n 1p | grep -q $'\e\\[97mM' || tty_fail "hot key not bright (97) under tmux-256color"
tty_quit
TTY_TERM=linux tty_start
tty_screen_escapes | sed -n 1p | grep -qE $'\e\\[1m(\e\\[37m)?M' || tty_fail "hot key not bold under TERM=linux"
tty_quit
echo "PASS"
