#!/bin/bash
# In the C locale the box lines come from the terminal's line-drawing set,
# and only they: the ampacity table, decoded as tmux shows that set, reads
# as the same table in UTF-8 does with its double lines drawn single
# (no "2▮*" for "20*", no "XHHW↑2" for "XHHW-2").
. "$(dirname "$0")/lib.sh" "$1"
export LC_ALL=C.UTF-8

# The pane as a user sees it: the cells written in the line-drawing set (SO
# ... SI in tmux's capture) decoded through it, as tmux draws them.
seen_screen() {
    tty_screen_escapes | perl -CSD -0777 -pe '
        my %dec = ("+" => "\x{2192}", "," => "\x{2190}", "-" => "\x{2191}", "." => "\x{2193}", "0" => "\x{25AE}");
        my @high = split //, "\x{A0}\x{25C6}\x{2592}\x{2409}\x{240C}\x{240D}\x{240A}\x{B0}\x{B1}\x{2424}\x{240B}" .
            "\x{2518}\x{2510}\x{250C}\x{2514}\x{253C}\x{23BA}\x{23BB}\x{2500}\x{23BC}\x{23BD}\x{251C}\x{2524}" .
            "\x{2534}\x{252C}\x{2502}\x{2264}\x{2265}\x{3C0}\x{2260}\x{A3}\x{B7}";
        $dec{chr(0x5F + $_)} = $high[$_] for 0 .. $#high;
        s/\e\[[0-9;]*m//g;
        my ($out, $shifted) = ("", 0);
        for my $c (split //) {
            if ($c eq "\x0e") { $shifted = 1; next; }
            if ($c eq "\x0f") { $shifted = 0; next; }
            $out .= $shifted && exists $dec{$c} ? $dec{$c} : $c;
        }
        $_ = $out;'
}

# The same in UTF-8, with what the line-drawing set lacks drawn as it is
# drawn there: single lines for double ones, ^ v for the arrows.
intended_screen() {
    tty_screen | perl -CSD -pe '
        tr/\x{2561}\x{2562}\x{2556}\x{2555}\x{2563}\x{2551}\x{2557}\x{255D}\x{255C}\x{255B}/\x{2524}\x{2524}\x{2510}\x{2510}\x{2524}\x{2502}\x{2510}\x{2518}\x{2518}\x{2518}/;
        tr/\x{255E}\x{255F}\x{255A}\x{2554}\x{2569}\x{2566}\x{2560}\x{2550}\x{256C}\x{2567}/\x{251C}\x{251C}\x{2514}\x{250C}\x{2534}\x{252C}\x{251C}\x{2500}\x{253C}\x{2534}/;
        tr/\x{2568}\x{2564}\x{2565}\x{2559}\x{2558}\x{2552}\x{2553}\x{256B}\x{256A}\x{2191}\x{2193}/\x{2534}\x{252C}\x{252C}\x{2514}\x{2514}\x{250C}\x{250C}\x{253C}\x{253C}^v/;'
}

# The table's pages, from the headings (XHHW-2) over the conductors (20*,
# 1/0, 250 kcmil) to the end (the correction factors: 26-30, .91), in one
# locale, into files named after the page.
capture_pages() {
    local how=$1
    tty_keys R
    tty_wait "Conductor Ampacity"
    tty_keys A
    tty_wait "XHHW-2,ZW-2"
    "$how" > "$TTY_DIR/headings.$how"
    tty_keys PgDn
    tty_wait "20*"
    "$how" > "$TTY_DIR/small.$how"
    tty_keys PgDn
    tty_wait " 2000 "
    "$how" > "$TTY_DIR/large.$how"
    tty_keys End
    tty_wait "26-30"
    "$how" > "$TTY_DIR/factors.$how"
    tty_keys Escape
    tty_wait_gone "CONDUCTOR AMPACITIES"
    tty_quit
}

TTY_WRAP="env LANG=C.UTF-8 LC_ALL=C.UTF-8" tty_start
capture_pages intended_screen
TTY_WRAP="env LANG=C LC_ALL=C" tty_start
capture_pages seen_screen

for page in headings small large factors; do
    if ! diff "$TTY_DIR/$page.intended_screen" "$TTY_DIR/$page.seen_screen" >&2; then
        tty_fail "the ampacity table's $page page reads otherwise in the C locale"
    fi
done
for text in "XHHW-2" "20*" "1/0" " 250 " "26-30" ".91" "60-90°C,"; do
    cat "$TTY_DIR"/*.seen_screen | grep -qF -- "$text" || tty_fail "'$text' not in the table in the C locale"
done
echo "PASS"
