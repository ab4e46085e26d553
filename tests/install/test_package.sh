# The Debian package: cpack builds it, it holds the program, the manual
# page and the copyright file under /usr, depends on nothing beyond the C
# and C++ runtime, and the program unpacked from it runs.
#   test_package.sh BUILD-DIR
build=$(cd "$1" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
scratch=$(mktemp -d "${TMPDIR:-/tmp}/korvane-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >log 2>&1) ||
    fail "cpack: $(cat "$scratch/log")"
deb=$(ls "$scratch"/out/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no .deb made: $(cat "$scratch/log")"

for field in Package Version Architecture Maintainer Description; do
    [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "the package has no $field"
done
[ "$(dpkg-deb -f "$deb" Package)" = korvane ] || fail "package name $(dpkg-deb -f "$deb" Package)"
depends=$(dpkg-deb -f "$deb" Depends)
[ -n "$depends" ] || fail "no dependencies computed"
for dep in $(echo "$depends" | tr ',' '\n' | sed 's/(.*//; s/ //g'); do
    case $dep in
        libc6 | libstdc++6 | libgcc-s1) ;;
        *) fail "depends on $dep (all: $depends)" ;;
    esac
done

dpkg-deb -x "$deb" "$scratch/root" || fail "dpkg-deb -x failed"
for f in usr/bin/korvane usr/share/man/man1/korvane.1 usr/share/doc/korvane/copyright; do
    [ -f "$scratch/root/$f" ] || fail "the package lacks /$f"
done
out=$("$scratch/root/usr/bin/korvane" --version </dev/null) || fail "unpacked korvane --version ended $?"
[ "$out" = "$("$build/korvane" --version)" ] || fail "unpacked --version says '$out'"
version=$(dpkg-deb -f "$deb" Version)
case $out in *" $version") ;; *) fail "package version $version, program says '$out'" ;; esac
echo "PASS"
