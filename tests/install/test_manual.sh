# The manual page renders without a warning and agrees with --help: the
# same options, the same code edition and present-day numbers, the same
# version, the same settings file.
#   test_manual.sh korvane.1 path/to/korvane
page=$1
bin=$2
case $bin in /*) ;; *) bin=$PWD/$bin ;; esac
fail() { echo "FAIL: $*" >&2; exit 1; }
scratch=$(mktemp -d "${TMPDIR:-/tmp}/korvane-manual.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
[ -f "$page" ] || fail "no manual page at $page"

# groff's warnings (all of them) and man's, at a terminal's 80 columns.
groff -man -Tutf8 -ww -z "$page" 2>"$scratch/groff" || fail "groff failed: $(cat "$scratch/groff")"
[ ! -s "$scratch/groff" ] || fail "groff warns: $(cat "$scratch/groff")"
if command -v man >/dev/null; then
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >"$scratch/text" 2>"$scratch/man" ||
        fail "man failed: $(cat "$scratch/man")"
    [ ! -s "$scratch/man" ] || fail "man warns: $(cat "$scratch/man")"
fi
# The text as a reader sees it, hyphenation and line breaks undone.
groff -man -Tutf8 -P-cbou -rHY=0 "$page" 2>/dev/null | tr -s ' \n' '  ' | sed 's/\xe2\x80\x90/-/g' >"$scratch/text"

for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS FILES ENVIRONMENT "EXIT STATUS" NOTES BUGS; do
    grep -q "$section" "$scratch/text" || fail "no $section section"
done

"$bin" --help >"$scratch/help" </dev/null || fail "--help ended $?"
help=$(tr -s ' \n' '  ' <"$scratch/help")

# Every option --help lists is documented, and the other way round.
grep -E '^(Usage:| +-)' "$scratch/help" | grep -oE -- '--?[a-z][a-z-]*' | sort -u >"$scratch/help-options"
for option in $(cat "$scratch/help-options"); do
    grep -qF -- " $option" "$scratch/text" || fail "--help lists $option, the manual page does not"
done
sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$page" | grep -oE -- '(\\-){1,2}[a-z][a-z-]*' | sed 's/\\//g' | sort -u >"$scratch/page-options"
cmp -s "$scratch/help-options" "$scratch/page-options" ||
    fail "options differ: --help has $(tr '\n' ' ' <"$scratch/help-options"), the page $(tr '\n' ' ' <"$scratch/page-options")"

# The code edition, the numbers of then and now, and the methods.
for text in "National Electrical Code" "1999 and 2002" 310-16 310.16 "Chapter 9" 370-16 370-28 314.16 314.28 \
    250-95 250-94 250.122 250.66 430-148 430-150 430-152 430.248 430.250 430.52 300-5 300.5 \
    "edition adopted where the work is done" "Table 8" "out and back" reactance "halves to even" 0.80 \
    korvane9.ini; do
    case $help in *"$text"*) ;; *) fail "--help does not say '$text'" ;; esac
    case $text in
        "halves to even") grep -q "a half going to the even" "$scratch/text" || fail "the page does not say '$text'" ;;
        *) grep -qF -- "$text" "$scratch/text" || fail "the page does not say '$text'" ;;
    esac
done

# What the page says of TERM is what the program does: each type it names
# as ending the program ends it (status 1), and a type the program does not
# know does not end it but gets VT100 output (no alternate screen).
grep -q "only what a VT100 understands" "$scratch/text" || fail "the page does not say what an unknown TERM gets"
if command -v script >/dev/null 2>&1; then
    refused=$(sed -n 's/.*unset or empty, or one of \(.*\) (types that cannot move the cursor).*/\1/p' "$scratch/text" |
        sed 's/,//g; s/ and / /')
    [ -n "$refused" ] || fail "the page does not name the terminal types that end the program"
    cd "$scratch" || exit 2
    for term in $refused; do
        TERM=$term script -qec "$bin" /dev/null </dev/null >out 2>&1
        status=$?
        [ "$status" -eq 1 ] || fail "the page says TERM=$term ends the program; it ended $status: $(cat out)"
    done
    TERM=korvane-unknown-type timeout 2 script -qec "$bin" /dev/null </dev/null >out 2>&1
    status=$?
    [ "$status" -eq 124 ] || fail "an unknown TERM ended the program with status $status: $(cat out)"
    grep -aq "KORVANE Ver. 9.0" out || fail "an unknown TERM: no desktop drawn"
    ! grep -aqF "$(printf '\033[?1049h')" out || fail "an unknown TERM: the alternate screen was used"
    cd - >/dev/null || exit 2
fi

# The version of the page's footer is the program's.
version=$("$bin" --version | sed 's/.* //')
grep -q "^\.TH KORVANE 1 .*\"KORVANE $version\"" "$page" || fail "the page is not for version $version"
echo "PASS"
