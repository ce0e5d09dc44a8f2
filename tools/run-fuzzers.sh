#!/usr/bin/env bash
# Builds the libFuzzer targets of the readers of outside bytes (import files,
# backup archives, sync rows, account-service records and tokens, the update
# manifest) with clang in build-fuzz and runs each for SECONDS seconds (in
# parallel) on a small seed corpus made from the test fixtures. Exits
# non-zero when a target finds a crash.
#   tools/run-fuzzers.sh SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
build=build-fuzz
jobs=$(nproc 2>/dev/null || echo 4)
[ "$jobs" -gt 6 ] && jobs=6

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTALLYWORTH_BUILD_FUZZERS=ON -DTALLYWORTH_BUILD_TESTS=OFF -DTALLYWORTH_BUILD_BENCH=OFF >/dev/null
targets=(fuzz_import_text_decoder fuzz_csv_reader fuzz_qif_reader fuzz_backup_archive fuzz_sync_rows
    fuzz_account_records fuzz_update_manifest)
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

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
backup_corpus=$(seed backup tests/services/data/*.zip)

# Small JSON seeds for the readers of server answers.
json_seed() {
    local dir="$work/corpus-$1"; shift
    mkdir -p "$dir"
    local i=0
    for text in "$@"; do
        printf '%s' "$text" >"$dir/seed-$i.json"
        i=$((i + 1))
    done
    echo "$dir"
}
sync_corpus=$(json_seed sync \
    '{"id":"s1","client_id":"a1","name":"Checking","account_type":"checking","currency":"JPY","starting_balance":1500,"is_shared":true,"version":3,"created_at":"2024-03-07T14:05:09Z","updated_at":"2024-03-07T14:05:09Z","deleted_at":null}' \
    '[{"id":"t1","account_id":"a1","date":"2024-03-01","payee":"Market","amount":-8745,"cleared":1,"is_split":false,"transfer_link_id":"t2"},{"id":"r1","frequency":"monthly","start_date":"2024-01-01","next_due_date":"2024-02-01T00:00:00Z","auto_post":"1"}]')
account_corpus=$(json_seed account \
    '{"id":"u1","email":"a@example.com","display_name":"A","group":{"id":"g1","name":"Home","role":"owner"},"members":[{"user_id":"u2","role":"member"}]}' \
    '{"id":"d1","device_name":"Laptop","platform":"linux","last_seen_at":"2024-03-07T14:05:09Z","current":true}' \
    'eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJ1MSIsImV4cCI6MTcwMDAwMDAwMCwidHZuIjp7Imdyb3VwX2lkIjoiZzEiLCJyb2xlIjoib3duZXIifX0.c2ln')
manifest_corpus=$(json_seed manifest \
    '{"schema":1,"app":"tallyworth","channel":"stable","artifacts":{"linux-x86_64":{"version":"1.2.0","released_at":"2024-03-07T14:05:09Z","url":"https://example.com/t.tar.gz","size":1234,"sha256":"00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff","mandatory":false,"min_upgradable_from":"1.0.0","release_notes_url":"https://example.com/n.md"}}}')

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
pids=()
run fuzz_import_text_decoder "$decoder_corpus" & pids+=($!)
run fuzz_csv_reader "$csv_corpus" & pids+=($!)
run fuzz_qif_reader "$qif_corpus" & pids+=($!)
run fuzz_backup_archive "$backup_corpus" & pids+=($!)
run fuzz_sync_rows "$sync_corpus" & pids+=($!)
run fuzz_account_records "$account_corpus" & pids+=($!)
run fuzz_update_manifest "$manifest_corpus" & pids+=($!)
for p in "${pids[@]}"; do
    wait "$p" || status=1
done
exit $status
