#!/usr/bin/env bash
# Runs the dictionary benchmark of a bench build ($1, default build/bench) and prints each time as a
# ratio to std::unordered_map and to absl::flat_hash_map, measured in the same run.
set -euo pipefail
build=${1:-build/bench}
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$build/bench/dictionary/bench_dictionary" --benchmark_min_time=0.3 --benchmark_format=json --benchmark_out="$out" \
  --benchmark_out_format=json > /dev/null
python3 "$here/ratios.py" "$out"
