#!/bin/sh
# Runs the same inserts and register statements (as the repository runs them,
# recorded from it) through the sqlite3 shell that the benchmark runs through
# the repositories, for comparison. The benchmark check (--check) does the
# same and more within one run.
#   bench/compare_with_sqlite3.sh path/to/tallyworth_bench [N]
set -eu
bench=${1:?usage: $0 path/to/tallyworth_bench [N]}
n=${2:-100000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$bench" "$n" --dump-sql "$work" > /dev/null

now_ms() { date +%s%N | cut -c1-13; }


for run in 1 2 3; do
    cp "$work/empty.db" "$work/run.db"
    start=$(now_ms)
    sqlite3 "$work/run.db" < "$work/inserts.sql"
    ms=$(( $(now_ms) - start ))
    echo "sqlite3 insert run $run: $ms ms"
    rm -f "$work/run.db" "$work/run.db-wal" "$work/run.db-shm"
done

for run in 1 2 3; do
    start=$(now_ms)
    sqlite3 "$work/populated.db" < "$work/register.sql" > /dev/null
    ms=$(( $(now_ms) - start ))
    echo "sqlite3 register select run $run: $ms ms"
done
