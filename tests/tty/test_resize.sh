# A terminal smaller than 80 x 25 gets a message saying what is needed and
# what it has; keys still reach the program; once the terminal is large
# enough the whole screen comes back with the program's state intact. On a
# larger terminal the screen sits at the top left.
. "$(dirname "$0")/lib.sh" "$1"
export LC_ALL=C.UTF-8   # ${line:i:n} counts characters, not bytes

TTY_SIZE=80x24 TTY_NO_WAIT=1 tty_start
tty_wait "needs a terminal of at least 80 x 25"
tty_wait "This one is 80 x 24"
tty_keys G   # opens General while the message shows
sleep 0.3
tty_screen | grep -q "Box Fill" && tty_fail "program screen drawn on a too-small terminal"

tty_tmux resize-window -t korvane -x 80 -y 25
tty_wait "Box Fill & Sizing"
tty_wait "KORVANE Ver. 9.0"
tty_screen | grep -q "needs a terminal" && tty_fail "size message left on the screen"

# Larger: the 80 x 25 screen at the top left, nothing to its right or below.
tty_tmux resize-window -t korvane -x 100 -y 30
tty_wait_gone "needs a terminal"
sleep 0.3
[ "$(tty_row 24 | sed 's/ *$//')" = "$(printf '║%30sKORVANE Ver. 9.0%32s║' '' '')" ] ||
    tty_fail "row 24 not at the left edge: '$(tty_row 24)'"
for r in 26 27 28 29 30; do
    [ -z "$(tty_row $r | tr -d ' ')" ] || tty_fail "row $r not blank on a larger terminal"
done
line=$(tty_row 2)
[ "${line:79:1}" = "╗" ] || tty_fail "frame not ending at column 80: '$line'"
[ -z "$(printf '%s' "${line:80}" | tr -d ' ')" ] || tty_fail "something right of column 80"
line=$(tty_row 12)
[ "${line:0:1}${line:79:1}" = "║║" ] || tty_fail "row 12 sides not at columns 1 and 80: '$line'"

# Narrower than 80: the message again, with the size it has.
tty_tmux resize-window -t korvane -x 60 -y 25
tty_wait "This one is 60 x 25"
tty_keys Escape   # closes the drop-down while the message shows
sleep 0.3
tty_tmux resize-window -t korvane -x 80 -y 25
tty_wait "KORVANE Ver. 9.0"
tty_wait_gone "Box Fill"

# A storm of resizes (a window edge dragged about) while keys come in: at
# the end the screen is exactly what it was with the drop-down opened.
tty_keys R
tty_wait "Metal Box Capacity Table"
before=$(tty_screen)
for size in 90x30 70x20 80x24 120x40 79x25 80x25 100x26 60x10 81x25; do
    tty_tmux resize-window -t korvane -x "${size%x*}" -y "${size#*x}"
    tty_keys Down
done
tty_tmux resize-window -t korvane -x 80 -y 25
tty_keys Up Up Up Up Up Up Up Up Up
tty_wait "Metal Box Capacity Table"
sleep 0.5
[ "$(tty_screen)" = "$before" ] || { echo "$before" >&2; tty_fail "screen differs after the resizes"; }
tty_keys Escape
tty_wait_gone "Metal Box Capacity Table"

# Quit works while the message shows and the terminal comes back.
tty_tmux resize-window -t korvane -x 70 -y 20
tty_wait "This one is 70 x 20"
tty_quit
echo "PASS"
