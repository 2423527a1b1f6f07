#!/usr/bin/env bash
# Frame times while something moves. For each scenario of scenarios.list, quintara runs its script
# headless with every frame drawn (--draw-every-frame) on the software renderer, and the baseline
# clears and copies one full-screen texture as many frames at the same size; the frame clock
# (LD_PRELOAD) records both. The two alternate RUNS times (default 5) so that both meet the same
# load; p50 and p99 come from all frames of all runs. Target: quintara's p99 at most 3x the
# baseline's p99.
set -euo pipefail
build=${1:-build/bench}
here=$(cd "$(dirname "$0")" && pwd)
quintara="$build/src/main/quintara"
baseline="$build/bench/frames/frame_baseline"
clock="$build/bench/frames/libframe_clock.so"
for file in "$quintara" "$baseline" "$clock"; do
  [[ -e "$file" ]] || { echo "missing $file (build the bench preset first)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
runs=${RUNS:-5}
status=0

while read -r name size script; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  for ((run = 0; run < runs; ++run)); do
    if ! QUINTARA_FRAME_TIMES="$work/$name.quintara.$run" LD_PRELOAD="$clock" \
      "$quintara" --headless --draw-every-frame --size "$size" --script "$here/scenarios/$script" \
      >"$work/$name.log" 2>&1; then
      echo "$name: quintara failed (needs --draw-every-frame):"; tail -3 "$work/$name.log"; status=1; continue 2
    fi
    frames=$(wc -l <"$work/$name.quintara.$run")
    QUINTARA_FRAME_TIMES="$work/$name.baseline.$run" LD_PRELOAD="$clock" \
      "$baseline" "${size%x*}" "${size#*x}" "$((frames + 1))"
  done
  python3 - "$work" "$name" "$size" <<'PY'
import glob, sys
work, name, size = sys.argv[1:]
def frames(program):
    times = []
    for path in sorted(glob.glob(f"{work}/{name}.{program}.*")):
        times += [float(line) / 1000.0 for line in open(path) if line.strip()]
    return sorted(times)
def percentile(times, p):
    return times[min(len(times) - 1, int(p / 100.0 * len(times)))]
app, base = frames("quintara"), frames("baseline")
ratio = percentile(app, 99) / percentile(base, 99)
print(f"frame times, {name} at {size}, software renderer, {len(app)} frames: "
      f"quintara p50 {percentile(app, 50):.2f} ms, p99 {percentile(app, 99):.2f} ms; "
      f"baseline p50 {percentile(base, 50):.2f} ms, p99 {percentile(base, 99):.2f} ms; "
      f"p99 ratio {ratio:.2f}x (target <= 3.00x) {'met' if ratio <= 3.0 else 'NOT MET'}")
PY
done <"$here/scenarios.list"
exit $status
