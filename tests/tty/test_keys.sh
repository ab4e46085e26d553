# Keys the program has no use for (Alt with a letter among them), terminal
# replies and mouse reports leave nothing behind in a form field and do not
# leave the form; the keys typed after them still count.
. "$(dirname "$0")/lib.sh" "$1"
export LC_ALL=C.UTF-8

tty_start
tty_keys G
tty_wait "Voltage Drop"
tty_keys D
tty_wait "VOLTAGE DROP CALCULATION"

length_field() { local line; line=$(tty_row 7); printf "%s" "${line:58:6}"; }

tty_keys F11 F12 S-F12 C-F11 M-F12
tty_keys -l $'\e[99~\e[?62;22c\e[>0;95;0c\e[I\e[O\e[200~'
tty_keys -l 1
tty_keys -l $'\e[1;5u\eOz'
# A terminal's colour reply and X10 mouse reports (clicks on the menu bar
# at Reference and on a drop-down row) are swallowed whole.
tty_keys -l $'\e]11;rgb:0000/0000/aaaa\a\e]10;rgb:ffff/ffff/ffff\e\\\eP1$r0m\e\\'
tty_keys -l $'\e[M #!\e[M#/%'
# Alt with a letter is one key the form does not act on.
tty_keys M-q M-g M-R
tty_keys -l 00
tty_wait ": 100"
sleep 0.3
[ "$(length_field)" = "100   " ] || tty_fail "length field holds '$(length_field)', expected '100'"
tty_screen | grep -q '[~;]' && tty_fail "pieces of escape sequences on the screen"

# Backspace as DEL or BS, then Enter as CR or LF.
tty_keys BSpace C-h
tty_wait_gone ": 100"
[ "$(length_field)" = "1     " ] || tty_fail "Backspace: field holds '$(length_field)'"
tty_keys -l 20
tty_keys C-j
tty_wait "Enter The Source Voltage"
tty_keys -l 120
tty_keys C-m
tty_field 20
tty_field 12
tty_field C
tty_wait "Percent"
[ "$(length_field)" = "120   " ] || tty_fail "length field after Enter as LF: '$(length_field)'"

tty_keys Escape
tty_wait_gone "VOLTAGE DROP CALCULATION"
tty_quit
echo "PASS"
