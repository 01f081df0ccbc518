#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a share of SECONDS, each from a fresh copy of its seeds. An input
# that crashes a target is kept in tests/fuzz/NAME/, where every build replays it from then on.
# Usage: fuzz/run.sh BUILD_DIR SECONDS
set -uo pipefail
cd "$(dirname "$0")/.."
build=$1
total=$2
seeds=("$build"/fuzz/*.seeds)
each=$(( total / ${#seeds[@]} ))
(( each < 1 )) && each=1
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for list in "${seeds[@]}"; do
    name=$(basename "$list" .seeds)
    corpus=$work/$name
    mkdir -p "$corpus" "$work/$name-crash"
    while IFS= read -r seed; do
        [[ -n $seed ]] && cp "$seed" "$corpus/$(basename "$seed")"
    done <"$list"
    echo "fuzz $name: $each s"
    if ! "$build/fuzz/fuzz_$name" -max_total_time="$each" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
        -print_final_stats=0 -artifact_prefix="$work/$name-crash/" "$corpus" >"$work/$name.log" 2>&1; then
        grep -m1 -A30 -E "ERROR|runtime error|deadly signal|timeout" "$work/$name.log" || tail -n 30 "$work/$name.log"
        mkdir -p "tests/fuzz/$name"
        for crash in "$work/$name-crash"/*; do
            [[ -f $crash ]] || continue
            kept=tests/fuzz/$name/$(basename "$crash")
            cp "$crash" "$kept"
            echo "fuzz $name: crashing input kept as $kept"
        done
        failed=1
    fi
done
exit $failed
