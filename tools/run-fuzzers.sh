#!/usr/bin/env bash
# Builds the libFuzzer targets of the import readers with clang in build-fuzz
# and runs each for SECONDS seconds (in parallel) on a small seed corpus made
# from the import test fixtures. Exits non-zero when a target finds a crash.
#   tools/run-fuzzers.sh SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
build=build-fuzz
jobs=$(nproc 2>/dev/null || echo 4)
[ "$jobs" -gt 6 ] && jobs=6

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTALLYWORTH_BUILD_FUZZERS=ON -DTALLYWORTH_BUILD_TESTS=OFF -DTALLYWORTH_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target fuzz_import_text_decoder fuzz_csv_reader fuzz_qif_reader

data=tests/import/data
work="$build/fuzz-run"
mkdir -p "$work"

seed() {
    local name=$1; shift
    local dir="$work/corpus-$name"
    mkdir -p "$dir"
    for f in "$@"; do
        [ -f "$f" ] && cp -f "$f" "$dir/"
    done
    echo "$dir"
}

decoder_corpus=$(seed decoder "$data"/*.csv "$data"/*.qif)
csv_corpus=$(seed csv "$data"/*.csv)
qif_corpus=$(seed qif "$data"/*.qif)

run() {
    local target=$1 corpus=$2
    local log="$work/$target.log"
    echo "Fuzzing $target for ${seconds}s"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
            -artifact_prefix="$work/$target-" -print_final_stats=1 "$corpus" >"$log" 2>&1; then
        echo "FAILED: $target (see $log)" >&2
        tail -n 40 "$log" >&2
        return 1
    fi
    grep -E '^stat::number_of_executed_units' "$log" || true
}

status=0
run fuzz_import_text_decoder "$decoder_corpus" & p1=$!
run fuzz_csv_reader "$csv_corpus" & p2=$!
run fuzz_qif_reader "$qif_corpus" & p3=$!
for p in $p1 $p2 $p3; do
    wait "$p" || status=1
done
exit $status
