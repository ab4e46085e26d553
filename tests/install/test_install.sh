# The install rules: staged into a scratch DESTDIR under a prefix, the
# program and its manual page land in bin/ and share/man/man1/, the
# installed program runs, and the manifest removes everything again.
#   test_install.sh BUILD-DIR
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
scratch=$(mktemp -d "${TMPDIR:-/tmp}/korvane-install.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# Installed as the component, so that the manifest CMake writes in the
# build folder is not the one of a real `make install`.
for prefix in /usr/local /opt/korvane; do
    stage=$scratch/stage
    (cd "$scratch" && DESTDIR=$stage cmake --install "$build" --prefix "$prefix" --component Unspecified >log 2>&1) ||
        fail "install to $prefix: $(cat "$scratch/log")"
    bin=$stage$prefix/bin/korvane
    [ -x "$bin" ] || fail "$prefix: no bin/korvane"
    [ -f "$stage$prefix/share/man/man1/korvane.1" ] || fail "$prefix: no share/man/man1/korvane.1"
    [ -f "$stage$prefix/share/doc/korvane/copyright" ] || fail "$prefix: no copyright file"
    out=$("$bin" --version </dev/null) || fail "$prefix: installed korvane --version ended $?"
    [ "$out" = "$("$build/korvane" --version)" ] || fail "$prefix: installed --version says '$out'"
    # Nothing outside the prefix.
    others=$(cd "$stage" && find . -type f | grep -v "^\.$prefix/")
    [ -z "$others" ] || fail "$prefix: files outside the prefix: $others"

    manifest=$build/install_manifest_Unspecified.txt
    [ -f "$manifest" ] || fail "no install manifest"
    sed "s|^|$stage|" "$manifest" >"$scratch/installed-files.txt"
    cmake -DLIST="$scratch/installed-files.txt" -P "$root/cmake/uninstall.cmake" >/dev/null ||
        fail "$prefix: uninstall failed"
    left=$(find "$stage" -type f)
    [ -z "$left" ] || fail "$prefix: left after uninstall: $left"
    [ ! -d "$stage$prefix/share/doc/korvane" ] || fail "$prefix: share/doc/korvane left after uninstall"
    rm -rf "$stage"
done
echo "PASS"
