#!/usr/bin/env bash
# The page of kept results opened with 500 results and with none, and the file of 500 results
# (HistoryBenchmark.cpp says what is measured). RUNS (default 15) may be set.
set -euo pipefail
build=${1:-build/bench}
benchmark="$build/bench/history/history_benchmark"
[[ -x "$benchmark" ]] || { echo "missing $benchmark (build the bench preset first)" >&2; exit 1; }
"$benchmark" "${RUNS:-15}"
