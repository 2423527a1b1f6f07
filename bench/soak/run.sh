#!/usr/bin/env bash
# Memory over many assessments in one process. quintara runs headless against the local stand-in
# (127.0.0.1, the sample ads) on one script of ASSESSMENTS (default 1000) assessments, each the
# road of assessment.script from the intro back to the intro; the resident set size is read at the
# end of each assessment (its "RESET!" line). Two runs: one logging as a window does (the script
# looks at no log line, so none is kept), and one with an `expect log` after each assessment (the
# log kept is what a later `expect log` could still reach). Reported: RSS after the warm-up
# (WARMUP, default 100 assessments) and at the end, the growth per assessment between them, and
# over the second half alone. Target: 0 after warm-up.
set -euo pipefail
build=${1:-build/bench}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
quintara="$build/src/main/quintara"
standin="$build/tools/standin/quintara-standin"
for file in "$quintara" "$standin" "$build/test-tls/ca.pem"; do
  [[ -e "$file" ]] || { echo "missing $file (build the bench preset first)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
count=${ASSESSMENTS:-1000}
warmup=${WARMUP:-100}

# Writes the script of COUNT assessments: script FILE EXPECT_LINE.
script() {
  { echo "frames 2"; echo "wait 1.2"
    for ((i = 0; i < count; ++i)); do
      grep -v '^#' "$here/assessment.script"
      if [[ -n "$2" ]]; then echo "$2"; fi
    done; } >"$1"
}
script "$work/plain.script" ""
script "$work/expecting.script" 'expect log "RESET!"'

for mode in plain expecting; do
  "$root/tools/standin/run-with-standin.sh" "$standin" "$build/test-tls" "$root/content/standin" -- \
    python3 "$here/sample-rss.py" "$work/$mode.rss" "$quintara" --headless --size 270x480 --location off \
    --seed 1 --script "$work/$mode.script" >"$work/$mode.log" 2>&1 ||
    { echo "soak ($mode) failed:"; tail -3 "$work/$mode.log"; exit 1; }
  python3 - "$work/$mode.rss" "$mode" "$warmup" <<'PY'
import sys
samples = [int(line) for line in open(sys.argv[1])]
mode, warmup = sys.argv[2], int(sys.argv[3])
label = "logging as a window does" if mode == "plain" else "an expect log after each"
count = len(samples)
if count <= 2 * warmup:
    sys.exit(f"soak ({mode}): only {count} assessments finished")
after, half, end = samples[warmup - 1], samples[count // 2 - 1], samples[-1]
per = (end - after) / (count - warmup)
second = (end - half) / (count - count // 2)
print(f"soak, {count} assessments ({label}): RSS {samples[0] / 1024:.1f} MB after the first, "
      f"{after / 1024:.1f} MB after {warmup}, {end / 1024:.1f} MB at the end; growth after the warm-up "
      f"{per:.2f} KB per assessment, {second:.2f} KB over the second half (target 0; RSS moves by pages "
      f"of 4 KB) {'met' if per * (count - warmup) <= 64 else 'NOT MET'}")
PY
done
