# Helpers for driving build/korvane in a real terminal: a tmux pane of
# exactly 80 x 25 on a private server, in a scratch directory.
#
#   . "$(dirname "$0")/lib.sh" "$1"
#   tty_start                 # start korvane, wait for the desktop
#   tty_keys G D              # tmux send-keys arguments
#   tty_wait "VOLTAGE DROP"   # fail unless the text shows within 10 s
#   tty_row 2                 # print screen row 2
#   tty_expect_at 2 21 "TEXT" # fail unless TEXT stands at row 2, column 21
#   tty_field 100             # type 100 and end the field with Enter
#   tty_quit                  # Quit / Quit Korvane, status 0, terminal back
#
# Works with no terminal and no standard input (CI).

TTY_BIN=${1:-${TTY_BIN:-}}
case $TTY_BIN in
    "") echo "usage: $0 path/to/korvane" >&2; exit 2 ;;
    /*) ;;
    *) TTY_BIN=$PWD/$TTY_BIN ;;
esac
if [ ! -x "$TTY_BIN" ]; then
    echo "not an executable: $TTY_BIN" >&2
    exit 2
fi
if ! command -v tmux >/dev/null 2>&1; then
    echo "tmux is not installed" >&2
    exit 2
fi

TTY_DIR=$(mktemp -d "${TMPDIR:-/tmp}/korvane-tty.XXXXXX")
TTY_SOCKET=$TTY_DIR/tmux.sock
TTY_TARGET=korvane:0.0
TTY_STATUS_FILE=$TTY_DIR/status
cd "$TTY_DIR" || exit 2

tty_cleanup() {
    tmux -S "$TTY_SOCKET" kill-server >/dev/null 2>&1
    cd / && rm -rf "$TTY_DIR"
}
trap tty_cleanup EXIT

tty_tmux() { tmux -S "$TTY_SOCKET" "$@" </dev/null; }

# tty_new_server: ends the tmux server of an earlier start and picks a
# fresh socket for the next one (a server that is still going down can
# hold on to the old one).
TTY_SERVERS=0
tty_new_server() {
    tty_tmux kill-server >/dev/null 2>&1
    TTY_SERVERS=$((TTY_SERVERS + 1))
    TTY_SOCKET=$TTY_DIR/tmux.$TTY_SERVERS.sock
}

tty_fail() {
    echo "FAIL: $*" >&2
    if tty_tmux has-session -t korvane 2>/dev/null; then
        echo "--- screen ---" >&2
        tty_screen >&2
        echo "--------------" >&2
    fi
    exit 1
}

# tty_start [args...]: starts korvane (with the arguments) in a fresh
# 80 x 25 pane and waits for the desktop. Set TTY_NO_WAIT=1 to skip the
# wait, TTY_TERM to run under another TERM (default tmux-256color, what
# the pane is), TTY_SIZE=COLSxROWS for another
# pane size, TTY_CWD for the directory it runs in (default the scratch
# directory), TTY_WRAP for a command put before it (e.g. setpriv ...).
tty_start() {
    local args="" a size=${TTY_SIZE:-80x25}
    for a in "$@"; do args="$args '$a'"; done
    rm -f "$TTY_STATUS_FILE"
    tty_new_server
    # The pane runs a shell that records the exit status, then stays open
    # so that the terminal's state after the program can be inspected.
    {
        echo '#!/bin/sh'
        echo "cd '${TTY_CWD:-$TTY_DIR}' || exit 1"
        echo "export TERM='${TTY_TERM:-tmux-256color}'"
        echo "${TTY_WRAP:-} '$TTY_BIN'$args"
        echo "echo \$? > '$TTY_STATUS_FILE.tmp' && mv '$TTY_STATUS_FILE.tmp' '$TTY_STATUS_FILE'"
        echo 'exec sleep 3600'
    } > "$TTY_DIR/run.sh"
    chmod +x "$TTY_DIR/run.sh"
    tty_tmux -f /dev/null new-session -d -s korvane -x "${size%x*}" -y "${size#*x}" \
        "exec '$TTY_DIR/run.sh'" ||
        tty_fail "tmux would not start"
    tty_tmux set-option -g status off >/dev/null
    tty_tmux set-option -g escape-time 0 >/dev/null
    tty_tmux resize-window -t korvane -x "${size%x*}" -y "${size#*x}" >/dev/null 2>&1
    if [ -z "${TTY_NO_WAIT:-}" ]; then
        tty_wait "KORVANE Ver. 9.0"
    fi
}

# tty_start_shell: an interactive bash with job control in a fresh 80 x 25
# pane (prompt "$ "), for starting the program as a job of its own.
tty_start_shell() {
    tty_new_server
    tty_tmux -f /dev/null new-session -d -s korvane -x 80 -y 25 \
        "cd '$TTY_DIR' && exec env PS1='$ ' bash --norc --noprofile -i" || tty_fail "tmux would not start"
    tty_tmux set-option -g status off >/dev/null
    tty_wait '$'
}

# tty_keys ARGS...: tmux send-keys to the pane.
tty_keys() { tty_tmux send-keys -t "$TTY_TARGET" "$@"; }

# tty_screen: the pane's text, one line per row.
tty_screen() { tty_tmux capture-pane -p -t "$TTY_TARGET"; }

# tty_screen_escapes: the pane with its colours as SGR sequences.
tty_screen_escapes() { tty_tmux capture-pane -p -e -t "$TTY_TARGET"; }

# tty_row N: row N (1-based) of the pane.
tty_row() { tty_screen | sed -n "${1}p"; }

# tty_wait TEXT [seconds]: waits until TEXT shows anywhere on the pane.
tty_wait() {
    local text=$1 limit=${2:-10} i=0
    while [ "$i" -lt $((limit * 10)) ]; do
        if tty_screen | grep -qF -- "$text"; then return 0; fi
        sleep 0.1
        i=$((i + 1))
    done
    tty_fail "'$text' did not appear within ${limit}s"
}

# tty_wait_gone TEXT [seconds]: waits until TEXT is no longer on the pane.
tty_wait_gone() {
    local text=$1 limit=${2:-10} i=0
    while [ "$i" -lt $((limit * 10)) ]; do
        if ! tty_screen | grep -qF -- "$text"; then return 0; fi
        sleep 0.1
        i=$((i + 1))
    done
    tty_fail "'$text' was still there after ${limit}s"
}

# tty_until SECONDS MESSAGE COMMAND...: runs COMMAND every tenth of a
# second until it succeeds; fails with MESSAGE after SECONDS.
tty_until() {
    local limit=$1 message=$2 i=0
    shift 2
    until "$@"; do
        [ "$i" -lt $((limit * 10)) ] || tty_fail "$message"
        sleep 0.1
        i=$((i + 1))
    done
}

# The checks below count columns in characters, not bytes: a script that
# reads the frames (UTF-8 on the pane) sets LC_ALL=C.UTF-8.

# tty_expect_at ROW COL TEXT: TEXT stands at column COL of screen row ROW.
tty_expect_at() {
    local line got
    line=$(tty_row "$1")
    got=${line:$(($2 - 1)):${#3}}
    [ "$got" = "$3" ] || tty_fail "row $1 column $2: '$got', expected '$3'"
}

# tty_expect_first_at ROW COL TEXT: screen row ROW holds TEXT and the first
# of it starts at column COL.
tty_expect_first_at() {
    local line before
    line=$(tty_row "$1")
    case $line in
        *"$3"*) ;;
        *) tty_fail "row $1 lacks '$3': '$line'" ;;
    esac
    before=${line%%"$3"*}
    [ "${#before}" -eq $(($2 - 1)) ] || tty_fail "row $1: '$3' at column $((${#before} + 1)), expected $2"
}

# tty_expect_row ROW TEXT: screen row ROW holds TEXT somewhere.
tty_expect_row() {
    local line
    line=$(tty_row "$1")
    case $line in
        *"$2"*) ;;
        *) tty_fail "row $1 lacks '$2': '$line'" ;;
    esac
}

# tty_field TEXT: types TEXT into the current field and ends it with Enter.
tty_field() {
    tty_keys -l "$1"
    tty_keys Enter
}

# tty_pick KEY TEXT DOWNS: opens a list with KEY, waits for a text only the
# list shows, moves down DOWNS lines and chooses.
tty_pick() {
    local fkey=$1 text=$2 downs=$3 i
    tty_keys "$fkey"
    tty_wait "$text"
    for ((i = 0; i < downs; i++)); do tty_keys Down; done
    tty_keys Enter
    tty_wait_gone "$text"
}

# tty_wait_exit [seconds]: waits for the program to end.
tty_wait_exit() {
    local limit=${1:-10} i=0
    while [ "$i" -lt $((limit * 10)) ]; do
        if [ -f "$TTY_STATUS_FILE" ]; then return 0; fi
        sleep 0.1
        i=$((i + 1))
    done
    tty_fail "korvane did not end within ${limit}s"
}

# tty_status: the exit status of the program once it has ended.
tty_status() {
    tty_wait_exit
    cat "$TTY_STATUS_FILE"
}

# tty_pid: process id of korvane in the pane (the pane's first process
# leads the session the program runs in).
tty_pid() {
    local leader
    leader=$(tty_tmux display -p -t "$TTY_TARGET" '#{pane_pid}')
    pgrep -s "$leader" -x "$(basename "$TTY_BIN" | cut -c1-15)" | head -n 1
}

# tty_check_restored [screen]: the pane's terminal is back in its normal
# state: normal screen, cursor shown, and (unless "screen" is given, for an
# interactive shell that sets its own modes) line editing and echo on.
tty_check_restored() {
    local alt cursor
    alt=$(tty_tmux display -p -t "$TTY_TARGET" '#{alternate_on}')
    cursor=$(tty_tmux display -p -t "$TTY_TARGET" '#{cursor_flag}')
    [ "$alt" = 0 ] || tty_fail "alternate screen still on after exit"
    [ "$cursor" = 1 ] || tty_fail "cursor still hidden after exit"
    [ "${1:-}" = screen ] && return 0
    local tty_name modes
    tty_name=$(tty_tmux display -p -t "$TTY_TARGET" '#{pane_tty}')
    modes=$(stty -a < "$tty_name" 2>/dev/null) || return 0
    case $modes in
        *-icanon*) tty_fail "terminal left without line editing (icanon)" ;;
    esac
    case " $modes " in
        *" -echo "*) tty_fail "terminal left without echo" ;;
    esac
    return 0
}

# tty_expect_status N: the program ended with status N and gave the
# terminal back.
tty_expect_status() {
    local got
    got=$(tty_status)
    [ "$got" = "$1" ] || tty_fail "exit status $got, expected $1"
    tty_check_restored
}

# tty_quit: Quit on the bar (Q), then "Quit Korvane" (Q); status 0 and the
# terminal back to normal.
tty_quit() {
    tty_keys Q
    sleep 0.2
    tty_keys Q
    tty_expect_status 0
}
