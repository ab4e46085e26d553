#!/bin/sh
# Runs each libFuzzer harness for a while:
#   tests/fuzz/run.sh FUZZ-BUILD-DIR [seconds-per-harness]     (default 60)
# `make fuzz` builds the harnesses (clang, -DKORVANE_FUZZ=ON) and calls this.
# The corpora stay in the build folder.
set -e
out=$(cd "${1:?usage: $0 FUZZ-BUILD-DIR [seconds]}" && pwd)
seconds=${2:-60}
for h in key_decode_fuzz settings_fuzz; do
    [ -x "$out/$h" ] || { echo "no $out/$h: build with -DKORVANE_FUZZ=ON first" >&2; exit 2; }
    mkdir -p "$out/$h.corpus"
    echo "== $h: $seconds s"
    (cd "$out" && "./$h" -max_total_time="$seconds" -max_len=256 "$h.corpus")
done
