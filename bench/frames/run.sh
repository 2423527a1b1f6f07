#!/usr/bin/env bash
# Frame times while something moves. For each scenario of scenarios.list, quintara runs its script
# headless with every frame drawn (--draw-every-frame) on the software renderer, with a fixed seed,
# and the baseline clears and copies one full-screen texture as many frames at the same size; the
# frame clock (LD_PRELOAD) records both. The two alternate RUNS times (default 3) so that both meet
# the same load. Each run's p99 ratio sets quintara's p99 against the baseline run right after it,
# and the figure is the median of those ratios, so that a burst of load on the shared machine in
# one run moves one ratio, not the pooled percentiles of both programs; p50 and p99 of each
# program come from all measured frames of all runs. Target: quintara's p99 at most 3x the
# baseline's p99. SCENARIOS="NAME ..." runs only those.
#
# A script's lines before a "# measure" line are the way to what it measures (page changes, taps):
# that part is run once alone to count its frames, and those frames are left out of the figures.
# A scenario whose objects are not in the scene (its page is still a placeholder) is skipped with
# a line saying so.
set -euo pipefail
build=${1:-build/bench}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../local-services.sh"
quintara="$build/src/main/quintara"
baseline="$build/bench/frames/frame_baseline"
clock="$build/bench/frames/libframe_clock.so"
standin="$build/tools/standin/quintara-standin"
root=$(cd "$here/../.." && pwd)
for file in "$quintara" "$baseline" "$clock" "$standin"; do
  [[ -e "$file" ]] || { echo "missing $file (build the bench preset first)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
runs=${RUNS:-3}
status=0

# Runs quintara on a script with the frame clock: run_timed SIZE SCRIPT TIMES LOG [ADS]. With ADS
# (COUNTxWIDTHxHEIGHT) a fresh stand-in serves those ads and holds its answers until the script's
# screenshot "ads-gate" exists; the frame clock goes to quintara alone.
run_timed() {
  if [[ -z "${5:-}" ]]; then
    QUINTARA_FRAME_TIMES="$3" LD_PRELOAD="$clock" \
      "$quintara" --headless --draw-every-frame --seed 1 --size "$1" --script "$2" >"$4" 2>&1
    return
  fi
  local ads=$5 fixture="$work/ads-$5" shots="$work/shots"
  [[ -d "$fixture" ]] || python3 "$here/../ad_memory/make-fixture.py" "$fixture" ${ads//x/ }
  rm -rf "$shots" && mkdir -p "$shots"
  "$root/tools/standin/run-with-standin.sh" "$standin" "$build/test-tls" "$fixture" --hold-until "$shots/ads-gate.png" -- \
    env QUINTARA_FRAME_TIMES="$3" LD_PRELOAD="$clock" \
    "$quintara" --headless --draw-every-frame --seed 1 --size "$1" --location off --screenshot-dir "$shots" \
    --script "$2" >"$4" 2>&1
}

# Prints why a failed run is a skip (objects missing from the scene), or nothing.
placeholder_reason() {
  grep -m1 -o "no object at [^ ]*" "$1" || true
}

while read -r name size script ads; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  [[ -n "${SCENARIOS:-}" && " $SCENARIOS " != *" $name "* ]] && continue
  source_script="$here/scenarios/$script"
  skip=0
  if grep -qx "# measure" "$source_script"; then
    sed '/^# measure$/,$d' "$source_script" >"$work/$name.way"
    if ! run_timed "$size" "$work/$name.way" "$work/$name.way.times" "$work/$name.log" "$ads"; then
      reason=$(placeholder_reason "$work/$name.log")
      [[ -n "$reason" ]] && { echo "$name: skipped, the page is still a placeholder ($reason)"; continue; }
      echo "$name: the way to the measured part failed:"; tail -3 "$work/$name.log"; status=1; continue
    fi
    skip=$(wc -l <"$work/$name.way.times")
  fi
  for ((run = 0; run < runs; ++run)); do
    if ! run_timed "$size" "$source_script" "$work/$name.all" "$work/$name.log" "$ads"; then
      reason=$(placeholder_reason "$work/$name.log")
      [[ -n "$reason" ]] && { echo "$name: skipped, the page is still a placeholder ($reason)"; continue 2; }
      echo "$name: quintara failed:"; tail -3 "$work/$name.log"; status=1; continue 2
    fi
    tail -n "+$((skip + 1))" "$work/$name.all" >"$work/$name.quintara.$run"
    frames=$(wc -l <"$work/$name.quintara.$run")
    QUINTARA_FRAME_TIMES="$work/$name.baseline.$run" LD_PRELOAD="$clock" \
      "$baseline" "${size%x*}" "${size#*x}" "$((frames + 1))"
  done
  python3 - "$work" "$name" "$size" "$skip" <<'PY'
import glob, statistics, sys
work, name, size, skipped = sys.argv[1:]
def times(path):
    return sorted(float(line) / 1000.0 for line in open(path) if line.strip())
def percentile(times, p):
    return times[min(len(times) - 1, int(p / 100.0 * len(times)))]
def pooled(program):
    return sorted(t for path in glob.glob(f"{work}/{name}.{program}.*") for t in times(path))
# Each quintara run against the baseline run right after it, under the same load.
runs = sorted(glob.glob(f"{work}/{name}.quintara.*"))
ratios = [percentile(times(path), 99) / percentile(times(path.replace(".quintara.", ".baseline.")), 99)
          for path in runs]
ratio = statistics.median(ratios)
app, base = pooled("quintara"), pooled("baseline")
print(f"frame times, {name} at {size}, software renderer, {len(app)} frames measured "
      f"({skipped} on the way there left out per run): "
      f"quintara p50 {percentile(app, 50):.2f} ms, p99 {percentile(app, 99):.2f} ms, max {app[-1]:.2f} ms; "
      f"baseline p50 {percentile(base, 50):.2f} ms, p99 {percentile(base, 99):.2f} ms; "
      f"p99 ratio {ratio:.2f}x, the median of the runs' {', '.join(f'{r:.2f}x' for r in ratios)} "
      f"(target <= 3.00x) {'met' if ratio <= 3.0 else 'NOT MET'}")
PY
done <"$here/scenarios.list"
exit $status
