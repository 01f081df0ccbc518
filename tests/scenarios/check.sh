#!/usr/bin/env bash
# Runs a harness script and compares its transcript with SCRIPT's .expected file beside it.
# A transcript that ends in "error: ..." is expected to exit with status 2, any other with 0.
# UPDATE=1 writes the transcript as the new expectation instead.
set -uo pipefail
velbrin=$1
script=$2
expected=${script%.run}.expected
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT

"$velbrin" run "$script" >"$actual" 2>&1
status=$?
if [[ ${UPDATE:-0} == 1 ]]; then
    cp "$actual" "$expected"
    exit 0
fi
want=0
tail -n 1 "$expected" | grep -q '^error: ' && want=2
if ! diff -u "$expected" "$actual"; then
    echo "transcript differs from $expected"
    exit 1
fi
if [[ $status -ne $want ]]; then
    echo "exit status $status, expected $want"
    exit 1
fi
