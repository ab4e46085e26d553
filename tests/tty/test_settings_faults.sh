# The colour setting when its file cannot be written or read: the program
# says so in a message box over the desktop, keeps running in the colours
# chosen, writes nothing, and never starts in colours from a damaged file.
. "$(dirname "$0")/lib.sh" "$1"

# Row 2 (the desktop's frame top) on a blue background or not.
on_blue() { tty_screen_escapes | sed -n 2p | grep -q '^[^ ]*44m'; }
off_blue() { ! on_blue; }
wait_blue() { tty_until 5 "desktop not on blue" on_blue; }
wait_black() { tty_until 5 "desktop still on blue" off_blue; }
choose() {  # choose Color|Mono
    tty_keys S
    tty_wait "Mono Display"
    tty_keys "$(printf %.1s "$1")"
    tty_wait_gone "Mono Display"
}
# told TEXT: the message box over the desktop says TEXT; a key closes it.
told() {
    tty_wait "$1"
    tty_keys Enter
    tty_wait_gone "$1"
}
still_running() { [ ! -f "$TTY_STATUS_FILE" ] || tty_fail "korvane ended: status $(cat "$TTY_STATUS_FILE")"; }

# A read-only directory must stay read-only for the program even as root.
chmod 755 "$TTY_DIR"
if [ "$(id -u)" = 0 ]; then
    command -v setpriv >/dev/null || { echo "SKIP: running as root without setpriv"; exit 0; }
    TTY_WRAP="setpriv --reuid=65534 --regid=65534 --clear-groups"
fi
ro=$TTY_DIR/readonly
mkdir "$ro"
chmod 555 "$ro"

# 1. Read-only directory, no file: Color Display shows, nothing written.
TTY_CWD=$ro tty_start
on_blue && tty_fail "started on blue with no settings file"
choose Color
told "Cannot save korvane9.ini: the folder is write-protected."
wait_blue
still_running
[ -z "$(ls -A "$ro")" ] || tty_fail "files written in a read-only directory: $(ls -A "$ro")"
choose Mono
told "Cannot save korvane9.ini: the folder is write-protected."
wait_black
still_running
tty_quit

# 2. Read-only directory holding the colour line: read at start; choosing
#    Mono shows mono and leaves the file as it was.
chmod 755 "$ro"
printf '7,1,0,7,4,8,15,0,12\r\n' > "$ro/korvane9.ini"
cp "$ro/korvane9.ini" "$TTY_DIR/expected.ini"
chmod 444 "$ro/korvane9.ini"
chmod 555 "$ro"
TTY_CWD=$ro tty_start
wait_blue
choose Mono
told "Cannot save korvane9.ini: the file is read-only."
wait_black
still_running
cmp -s "$ro/korvane9.ini" "$TTY_DIR/expected.ini" || tty_fail "read-only settings file changed"
[ "$(ls -A "$ro")" = korvane9.ini ] || tty_fail "stray files left: $(ls -A "$ro")"
tty_quit

# 3. Damaged files start in mono: a cut line, text that is no settings, a
#    directory in the file's place (saving then fails, the program runs on).
unset TTY_WRAP
for damage in cut words directory; do
    dir=$TTY_DIR/$damage
    mkdir "$dir"
    case $damage in
        cut) printf '7,1,0,7,4' > "$dir/korvane9.ini" ;;
        words) printf 'blue on white\r\n' > "$dir/korvane9.ini" ;;
        directory) mkdir "$dir/korvane9.ini" ;;
    esac
    TTY_CWD=$dir tty_start
    on_blue && tty_fail "$damage settings file: started on blue"
    choose Color
    [ $damage = directory ] && told "Cannot save korvane9.ini: a folder has that name."
    wait_blue
    still_running
    if [ $damage = directory ]; then
        [ -d "$dir/korvane9.ini" ] || tty_fail "the directory in the file's place was replaced"
        [ "$(ls -A "$dir")" = korvane9.ini ] || tty_fail "temporary file left after a failed save: $(ls -A "$dir")"
    else
        printf '7,1,0,7,4,8,15,0,12\r\n' | cmp -s - "$dir/korvane9.ini" ||
            tty_fail "$damage settings file not rewritten whole"
    fi
    tty_quit
done

# 4. A FIFO under the settings name: the program starts at once in mono (the
#    open never waits for a writer) and Color Display replaces it.
dir=$TTY_DIR/fifo
mkdir "$dir"
mkfifo "$dir/korvane9.ini"
TTY_CWD=$dir tty_start
on_blue && tty_fail "FIFO settings file: started on blue"
choose Color
wait_blue
still_running
[ -f "$dir/korvane9.ini" ] || tty_fail "the FIFO was not replaced by a settings file"
tty_quit

# 5. No room for the file (ulimit -f 0): the save fails, the program runs on
#    in the colours chosen and leaves no file behind.
if command -v prlimit >/dev/null; then
    dir=$TTY_DIR/nospace
    mkdir "$dir"
    TTY_CWD=$dir TTY_WRAP="prlimit --fsize=0" tty_start
    choose Color
    told "Cannot save korvane9.ini: it is over the file size limit."
    wait_blue
    still_running
    [ -z "$(ls -A "$dir")" ] || tty_fail "files left after a save over the size limit: $(ls -A "$dir")"
    tty_quit
fi

# 6. Too few descriptors (ulimit -n 6) to open the file: said on the first
#    desktop, which stays in mono; the save is refused and said the same way.
#    A sanitizer build is left out: its own checks need descriptors too.
if command -v prlimit >/dev/null && ! grep -qa __asan_init "$TTY_BIN"; then
    dir=$TTY_DIR/nofiles
    mkdir "$dir"
    printf '7,1,0,7,4,8,15,0,12\r\n' > "$dir/korvane9.ini"
    TTY_CWD=$dir TTY_WRAP="prlimit --nofile=6" tty_start
    told "Cannot read korvane9.ini: too many files are open."
    on_blue && tty_fail "started on blue with a file it could not open"
    choose Mono
    told "Cannot save korvane9.ini: too many files are open."
    still_running
    printf '7,1,0,7,4,8,15,0,12\r\n' | cmp -s - "$dir/korvane9.ini" || tty_fail "the unread file changed"
    tty_quit
fi

# 7. After the rename the folder is synced: the rename onto korvane9.ini,
#    then an fsync of a descriptor opened on the folder.
if command -v strace >/dev/null; then
    dir=$TTY_DIR/synced
    mkdir "$dir"
    trace=$TTY_DIR/trace
    # (The leak checker of a sanitizer build cannot run under ptrace.)
    TTY_CWD=$dir TTY_WRAP="env ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -f -qq -o $trace \
-e trace=rename,renameat,renameat2,open,openat,fsync" tty_start
    choose Color
    wait_blue
    tty_quit
    awk '
        /rename.*"korvane9\.ini"[^"]*= 0$/ { renamed = 1; next }
        renamed && /open.*"\.".*O_DIRECTORY.*= [0-9]+$/ { folder = $NF; next }
        folder != "" && $0 ~ "fsync\\(" folder "\\) += 0$" { synced = 1 }
        END { exit synced ? 0 : 1 }
    ' "$trace" || tty_fail "the folder was not synced after the rename: $(grep -E 'rename|fsync|O_DIRECTORY' "$trace")"
fi
echo "PASS"
