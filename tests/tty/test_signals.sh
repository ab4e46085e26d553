# The signals that end a program give the terminal back first, wherever the
# program is: on the menu bar, in an open drop-down, inside a calculator's
# form, a list, a message box, a scrolling table and a help screen shown
# over a calculator. The status is 128 + the signal. A stop (Ctrl+Z or
# SIGTSTP) gives the terminal back and continuing redraws the whole screen.
. "$(dirname "$0")/lib.sh" "$1"

# put_in PLACE: brings a freshly started program to PLACE.
put_in() {
    case $1 in
        menu) ;;
        dropdown) tty_keys G; tty_wait "Voltage Drop" ;;
        form) tty_keys G; tty_wait "Voltage Drop"; tty_keys D; tty_wait "VOLTAGE DROP CALCULATION"; tty_keys -l 10 ;;
        list) tty_keys M; tty_wait "Motor Calcs"; tty_keys M; tty_wait "MOTOR CIRCUIT SPECIFICATION"
              tty_keys F2; tty_wait "Squirrel Cage" ;;
        message) tty_keys G; tty_wait "Power Factor"; tty_keys F; tty_wait "POWER FACTOR CORRECTION"
              for entry in 120 10 1.3 95; do tty_field "$entry"; done
              tty_wait "Press Any Key" ;;
        viewer) tty_keys R; tty_wait "Conductor Ampacity"; tty_keys A; tty_wait "CONDUCTOR AMPACITIES"; tty_keys End ;;
        overlay) tty_keys M; tty_wait "Motor Calcs"; tty_keys M; tty_wait "MOTOR CIRCUIT SPECIFICATION"
              tty_keys F1; tty_wait "CONDUCTOR/TERMINAL TEMPERATURE LIMITATIONS" ;;
    esac
}

# Every signal that ends a program does so; the usual ones everywhere, the
# rest on the menu bar.
for place in menu dropdown form list message viewer overlay; do
    sigs="INT TERM HUP"
    [ $place = menu ] && sigs="$sigs QUIT PIPE USR1 USR2 ALRM XCPU XFSZ VTALRM PROF PWR"
    for sig in $sigs; do
        tty_start
        put_in $place
        pid=$(tty_pid)
        [ -n "$pid" ] || tty_fail "no korvane process in the pane"
        kill -s $sig "$pid"
        want=$((128 + $(kill -l $sig)))
        got=$(tty_status)
        [ "$got" = "$want" ] || tty_fail "SIG$sig in $place: status $got, expected $want"
        tty_check_restored
        # Nothing of the program's screen is left on the normal screen.
        tty_screen | grep -q "KORVANE Ver" && tty_fail "SIG$sig in $place: desktop left on the normal screen"
    done
done

# The terminal itself goes away (the pane is closed): the program ends
# instead of reading a dead terminal for ever.
for how in close-pane sighup-ignored; do
    if [ $how = sighup-ignored ]; then TTY_WRAP="sh -c 'trap \"\" HUP; exec \"\$0\"'"; fi
    tty_start
    unset TTY_WRAP
    pid=$(tty_pid)
    [ -n "$pid" ] || tty_fail "no korvane process in the pane"
    tty_tmux kill-server
    i=0
    while kill -0 "$pid" 2>/dev/null && ! ps -o stat= -p "$pid" | grep -q Z; do
        [ $i -lt 50 ] || tty_fail "$how: korvane still running after its terminal closed"
        sleep 0.1
        i=$((i + 1))
    done
done

# Ctrl+C is a key in the program, not a way out.
tty_start
tty_keys C-c
sleep 0.3
[ ! -f "$TTY_STATUS_FILE" ] || tty_fail "Ctrl+C ended the program"
tty_row 1 | grep -q "Lighting" || tty_fail "Ctrl+C spoiled the screen"

# Stop and continue under a shell with job control: the terminal is given
# back while stopped, and the screen comes back whole. Ctrl+Z and SIGTSTP
# to the job stop the program and the sh around it that keeps its status;
# each of them twice, as a second stop must work like the first.
tty_start_shell
tty_field "sh -c \"'$TTY_BIN'; echo \\\$? > '$TTY_STATUS_FILE'\""
tty_wait "KORVANE Ver. 9.0"
tty_keys G
tty_wait "Voltage Drop"
pid=$(tty_pid)
for how in ctrl-z sigtstp sigtstp ctrl-z; do
    if [ $how = ctrl-z ]; then tty_keys C-z; else kill -s TSTP -- -"$(ps -o pgid= -p "$pid" | tr -d ' ')"; fi
    i=0
    until ps -o stat= -p "$pid" | grep -q '^T'; do
        [ $i -lt 100 ] || tty_fail "$how did not stop the program"
        sleep 0.1
        i=$((i + 1))
    done
    tty_check_restored screen
    tty_tmux clear-history -t "$TTY_TARGET"
    tty_field "clear; fg"
    tty_wait "KORVANE Ver. 9.0"
    tty_wait "Voltage Drop Calcs" 5
    tty_row 3 | grep -q "│ Box Fill & Sizing" || tty_fail "after $how and fg the drop-down is not redrawn"
    [ "$(tty_tmux display -p -t "$TTY_TARGET" '#{alternate_on}')" = 1 ] || tty_fail "not on the alternate screen after fg"
done
tty_keys Escape
tty_wait_gone "Voltage Drop"
tty_keys Q
tty_wait "Quit Korvane"
tty_keys Q
[ "$(tty_status)" = 0 ] || tty_fail "Quit after fg ended $(tty_status)"
tty_check_restored screen
echo "PASS"
