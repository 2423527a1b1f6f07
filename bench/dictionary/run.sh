#!/usr/bin/env bash
# Runs the dictionary benchmark of a bench build ($1, default build/bench) and prints each time as a
# ratio to std::unordered_map and to absl::flat_hash_map, measured in the same run. Each benchmark runs
# three times, interleaved at random with the others, and the median counts, so that a burst of load
# on a shared machine cannot decide a ratio on its own.
set -euo pipefail
build=${1:-build/bench}
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$build/bench/dictionary/bench_dictionary" --benchmark_min_time=0.2 --benchmark_repetitions=3 \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  --benchmark_out="$out" --benchmark_out_format=json > /dev/null
python3 "$here/ratios.py" "$out"
