#!/usr/bin/env bash
# Headless start-up: a one-frame headless walkthrough (content loaded, scene built, no frame drawn)
# against the bare SDL floor, in one hyperfine run so that both share the machine's state. Prints
# mean(quintara) / mean(baseline).
set -euo pipefail
build=${1:-build/bench}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../local-services.sh"
quintara="$build/src/main/quintara"
baseline="$build/bench/headless_startup/headless_startup_baseline"
for program in "$quintara" "$baseline"; do
  [[ -x "$program" ]] || { echo "missing $program (build the bench preset first)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "frames 1" > "$work/one-frame.txt"

hyperfine --warmup 3 --min-runs 20 --style basic --export-json "$work/times.json" \
  -n quintara "$quintara --headless --script $work/one-frame.txt" \
  -n baseline "$baseline"

python3 "$here/../hyperfine_ratio.py" "$work/times.json" "headless start-up, no frame drawn"
