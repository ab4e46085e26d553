# The command line: --help and --version never touch the terminal; with no
# terminal or an unusable TERM the program says why on one line and ends 1.
bin=$1
case $bin in /*) ;; *) bin=$PWD/$bin ;; esac
fail() { echo "FAIL: $*" >&2; exit 1; }
dir=$(mktemp -d "${TMPDIR:-/tmp}/korvane-cli.XXXXXX")
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 2

out=$("$bin" --help </dev/null 2>err) || fail "--help ended $?"
case $out in *"Usage: korvane"*) ;; *) fail "--help printed '$out'" ;; esac
[ ! -s err ] || fail "--help wrote to stderr"

out=$("$bin" --version </dev/null 2>err) || fail "--version ended $?"
[ "$out" = "KORVANE Ver. 9.0" ] || fail "--version printed '$out'"

# Output that cannot be written (a full disk, a closed descriptor) is an
# error: status 1 and a line on stderr, as command-line tools do.
if [ -w /dev/full ]; then
    for opt in --help --version; do
        "$bin" $opt </dev/null >/dev/full 2>err
        status=$?
        [ "$status" -eq 1 ] || fail "$opt > /dev/full: status $status, expected 1"
        grep -q "^korvane: cannot write to standard output" err || fail "$opt > /dev/full: said '$(cat err)'"
    done
fi
# Into a pipe nobody reads any more (korvane --help | true): status 1 and
# the message, not death by SIGPIPE (status 141). The pipe's last reader is
# gone before the program starts, so the write fails every time.
mkfifo closed
for opt in --help --version; do
    bash -c 'exec 5<>closed; exec >closed; exec 5<&-; exec "$0" "$1"' "$bin" $opt </dev/null 2>err
    status=$?
    [ "$status" -eq 1 ] || fail "$opt into a closed pipe: status $status, expected 1"
    grep -q "^korvane: cannot write to standard output: Broken pipe" err || fail "$opt into a closed pipe: said '$(cat err)'"
done
rm closed
"$bin" --version </dev/null >&- 2>err
[ $? -eq 1 ] || fail "--version with standard output closed did not end 1"

"$bin" --bogus </dev/null >out 2>err
[ $? -eq 2 ] || fail "an unknown option did not end 2"
[ "$(wc -l < err)" -eq 1 ] || fail "an unknown option: not one line on stderr"

# check_refused WHAT EXPECTED-TEXT COMMAND...: status 1, one line on stderr
# starting "korvane: ", nothing on stdout, no settings file touched.
check_refused() {
    local what=$1 text=$2
    shift 2
    "$@" >out 2>err
    local status=$?
    [ "$status" -eq 1 ] || fail "$what: status $status, expected 1"
    [ "$(wc -l < err)" -eq 1 ] || fail "$what: stderr is not one line: $(cat err)"
    grep -q "^korvane: .*$text" err || fail "$what: stderr says '$(cat err)'"
    [ ! -s out ] || fail "$what: wrote to stdout"
    [ ! -e korvane9.ini ] || fail "$what: wrote a settings file"
}
check_refused "stdin not a terminal" "standard input" env TERM=xterm "$bin" </dev/null
check_refused "stdin a pipe" "standard input" sh -c 'echo q | TERM=xterm "$0"' "$bin"

# The terminal is checked before the settings file is looked at: a FIFO in
# its place (no writer, so an open would wait) changes nothing.
mkfifo korvane9.ini
timeout 5 env TERM=xterm "$bin" </dev/null >out 2>err
status=$?
[ "$status" -eq 1 ] || fail "FIFO as settings file, no terminal: status $status, expected 1"
grep -q "^korvane: standard input is not a terminal" err || fail "FIFO as settings file: said '$(cat err)'"
rm korvane9.ini

# With a terminal but a bad TERM: run under script(1) when it is there.
if command -v script >/dev/null 2>&1; then
    for term in dumb ""; do
        TERM=$term script -qec "$bin" /dev/null </dev/null >out 2>&1
        status=$?
        [ "$status" -eq 1 ] || fail "TERM='$term': status $status, expected 1"
        grep -q "korvane: .*TERM\|korvane: .*terminal type" out || fail "TERM='$term': said '$(cat out)'"
    done
    # A terminal on standard input but output to a file.
    TERM=xterm script -qec "'$bin' > redirected 2> err2" /dev/null </dev/null >out 2>&1
    status=$?
    [ "$status" -eq 1 ] || fail "stdout to a file: status $status, expected 1"
    [ ! -s redirected ] || fail "stdout to a file: escape sequences written to the file"
    grep -q "^korvane: standard output is not a terminal" err2 || fail "stdout to a file: said '$(cat err2)'"
fi
echo "PASS"
