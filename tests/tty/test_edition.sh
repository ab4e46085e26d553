# The code edition chosen at start: a bad name is refused before the
# terminal is touched; --edition 2023 marks the desktop.
. "$(dirname "$0")/lib.sh" "$1"

for args in "--edition 1234" "--edition" "--edition=" "--edition=2024"; do
    # shellcheck disable=SC2086
    "$TTY_BIN" $args </dev/null >out 2>err
    status=$?
    [ "$status" -eq 2 ] || tty_fail "korvane $args: status $status, expected 2"
    [ "$(wc -l < err)" -eq 1 ] || tty_fail "korvane $args: stderr is not one line: $(cat err)"
    grep -q "^korvane: .*builtin, 2023" err || tty_fail "korvane $args: stderr does not name the editions: $(cat err)"
    [ ! -s out ] || tty_fail "korvane $args: wrote to stdout"
done
"$TTY_BIN" --help </dev/null | grep -q -- "--edition NAME" || tty_fail "--help does not list --edition"

tty_start --edition 2023
tty_expect_at 25 69 " NEC 2023 "
tty_quit

tty_start --edition=builtin
case "$(tty_row 25)" in *NEC*) tty_fail "the built-in edition marks the desktop: $(tty_row 25)" ;; esac
tty_quit
