# Job control under an interactive shell. A stopped program continued in
# the background (bg) leaves the terminal to the shell and stays stopped
# until fg brings it to the foreground. A window resized while the program
# was stopped is seen after fg, whether it shrank or grew.
. "$(dirname "$0")/lib.sh" "$1"
export LC_ALL=C.UTF-8

tty_start_shell
tty_field "'$TTY_BIN'"
tty_wait "KORVANE Ver. 9.0"
tty_keys G
tty_wait "Voltage Drop Calcs"
pid=$(tty_pid)
[ -n "$pid" ] || tty_fail "no korvane process in the pane"

alternate() { tty_tmux display -p -t "$TTY_TARGET" '#{alternate_on}'; }
stopped() { ps -o stat= -p "$pid" | grep -q '^T'; }
suspend() {
    tty_keys C-z
    tty_until 10 "Ctrl+Z did not stop the program" stopped
    tty_until 5 "the normal screen is not back after Ctrl+Z" [ "$(alternate)" = 0 ]
}

# Ctrl+Z, then bg: the shell keeps the terminal, the program stays stopped.
suspend
tty_tmux clear-history -t "$TTY_TARGET"
tty_field "clear; bg"
sleep 0.5
tty_field "echo STILL-THE-SHELL"
tty_wait "STILL-THE-SHELL"
[ "$(alternate)" = 0 ] || tty_fail "bg: the program took the terminal from the shell"
tty_check_restored screen
stopped || tty_fail "bg: the program runs in the background instead of staying stopped"

# Shrunk while stopped: after fg the program says the window is too small.
tty_tmux resize-window -t korvane -x 70 -y 20
sleep 0.3
tty_field "fg"
tty_wait "This one is 70 x 20"
[ "$(alternate)" = 1 ] || tty_fail "fg: not on the alternate screen"

# Grown while stopped: after fg the whole screen is back, drop-down open.
suspend
tty_tmux resize-window -t korvane -x 80 -y 25
sleep 0.3
tty_field "clear; fg"
tty_wait "KORVANE Ver. 9.0"
tty_wait "Voltage Drop Calcs"
tty_screen | grep -q "needs a terminal" && tty_fail "the too-small message stayed after the window grew"

tty_keys Escape
tty_wait_gone "Voltage Drop Calcs"
tty_keys Q
tty_wait "Quit Korvane"
tty_keys Q
tty_wait_gone "KORVANE Ver. 9.0"
tty_field 'echo "status $?"'
tty_wait "status 0"
tty_check_restored screen
echo "PASS"
