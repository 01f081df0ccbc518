#!/usr/bin/env bash
# Runs a harness script and compares its transcript with SCRIPT's .expected file beside it.
# A folder NAME.then/ beside NAME.run holds scripts that play after it, in name order, each as a new start of
# the game with the same settings (and the services' stores beside them); their transcripts follow, each
# after a line "--- restart ---".
# A transcript that ends in "error: ..." is expected to exit with status 2, any other with 0.
# UPDATE=1 writes the transcript as the new expectation instead.
set -uo pipefail
velbrin=$1
script=$2
expected=${script%.run}.expected
actual=$(mktemp)
work=$(mktemp -d)
trap 'rm -rf "$actual" "$work"' EXIT

"$velbrin" run "$script" --settings "$work/settings.db" >"$actual" 2>&1
status=$?
if [[ -d ${script%.run}.then ]]; then
    for next in "${script%.run}.then"/*.run; do
        echo "--- restart ---" >>"$actual"
        "$velbrin" run "$next" --settings "$work/settings.db" >>"$actual" 2>&1
        status=$?
    done
fi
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
