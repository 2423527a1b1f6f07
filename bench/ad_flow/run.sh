#!/usr/bin/env bash
# Frames while the city ads load from a delayed local server (AdFlowBenchmark.cpp says what is
# measured). DELAY (ms per answer, default 300) and RUNS (default 3) may be set.
set -euo pipefail
build=${1:-build/bench}
benchmark="$build/bench/ad_flow/ad_flow_benchmark"
[[ -x "$benchmark" ]] || { echo "missing $benchmark (build the bench preset first)" >&2; exit 1; }
"$benchmark" "${DELAY:-300}" "${RUNS:-3}"
