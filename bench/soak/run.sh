#!/usr/bin/env bash
# Memory over many assessments in one process. quintara runs headless against the local stand-in
# (127.0.0.1, the sample ads) on one script of ASSESSMENTS (default 1000) assessments, each the
# road of assessment.script from the intro back to the intro; the resident set size is read at the
# end of each assessment (its "RESET!" line). Two runs: one logging as a window does (the script
# looks at no log line, so none is kept), and one with an `expect log` after each assessment (the
# log kept is what a later `expect log` could still reach). Reported: RSS after the first
# assessment, after 100, halfway and at the end, and the growth per assessment from 100 on and over
# the second half, the warm-up: every text of the catalogue has been shown by then. Target: 0 after
# the warm-up. RSS moves in steps of 4 KB pages as the heap settles, so up to four pages over the
# second half count as 0; a leak of one 64-byte line per assessment would show as 32 KB.
set -euo pipefail
build=${1:-build/bench}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../with-standin.sh"
count=${ASSESSMENTS:-1000}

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
  python3 - "$work/$mode.rss" "$mode" <<'PY'
import sys
samples = [int(line) for line in open(sys.argv[1])]
mode, early = sys.argv[2], 100
label = "logging as a window does" if mode == "plain" else "an expect log after each"
count = len(samples)
if count <= 2 * early:
    sys.exit(f"soak ({mode}): only {count} assessments finished")
after, half, end = samples[early - 1], samples[count // 2 - 1], samples[-1]
per = (end - after) / (count - early)
second = (end - half) / (count - count // 2)
print(f"soak, {count} assessments ({label}): RSS {samples[0] / 1024:.1f} MB after the first, "
      f"{after / 1024:.1f} MB after {early}, {half / 1024:.1f} MB halfway, {end / 1024:.1f} MB at the end; "
      f"growth {per:.3f} KB per assessment from {early} on, {second:.3f} KB over the second half "
      f"(target 0 after the warm-up) {'met' if end - half <= 16 else 'NOT MET'}")
PY
done
