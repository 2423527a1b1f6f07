#!/usr/bin/env bash
# Runs one walkthrough with and without reduced motion and fails when the two logs differ in any
# line: less motion must not change what happens, nor in which order.
set -euo pipefail
quintara=$1
script=$2
out=$3
mkdir -p "$out"
"$quintara" --headless --script "$script" --seed 2026 --size 390x844 --screenshot-dir "$out/full" >"$out/full.log"
"$quintara" --headless --script "$script" --seed 2026 --size 390x844 --screenshot-dir "$out/reduced" \
    --reduced-motion >"$out/reduced.log"
if ! diff -u "$out/full.log" "$out/reduced.log"; then
    echo "the logs differ with reduced motion" >&2
    exit 1
fi
test -s "$out/full.log"
