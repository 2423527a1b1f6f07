#!/usr/bin/env bash
# Peak memory under a hostile ad list. quintara runs headless against the local stand-in (127.0.0.1)
# with lists of 1,000 ads made by make-fixture.py, and the same run with a list without ads is the
# baseline: one run of each, alternated RUNS times (default 3); the figure is the median of the
# differences in peak RSS (/usr/bin/time). Target: at most +40 MB for 1,000 ads of 4096 x 4096.
# The second list is 1,000 ads at the largest size a banner accepts (1824 x 720), each decoded:
# the kept pictures' decoded cap is what bounds it.
set -euo pipefail
build=${1:-build/bench}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../with-standin.sh"
runs=${RUNS:-3}
python3 "$here/make-fixture.py" "$work/none" 0 1 1
python3 "$here/make-fixture.py" "$work/huge" 1000 4096 4096
python3 "$here/make-fixture.py" "$work/largest" 1000 1824 720

# Peak RSS in KB of one run against the fixture: peak FIXTURE.
peak() {
  "$root/tools/standin/run-with-standin.sh" "$standin" "$build/test-tls" "$work/$1" -- \
    /usr/bin/time -f "%M" -o "$work/$1.peak" \
    "$quintara" --headless --location off --seed 1 --script "$here/load.script" >"$work/$1.log" 2>&1 ||
    { echo "quintara failed against $1:"; tail -3 "$work/$1.log"; exit 1; }
  cat "$work/$1.peak"
}

for ((run = 0; run < runs; ++run)); do
  for fixture in none huge largest; do
    echo "$fixture $(peak "$fixture")" >>"$work/peaks"
  done
done
grep -c "skipped" "$work/huge.log" | sed 's/^/log lines naming skipped ads, 4096 x 4096 list: /'
grep -c "skipped" "$work/largest.log" | sed 's/^/log lines naming skipped ads, 1824 x 720 list: /'
python3 - "$work/peaks" <<'PY'
import statistics, sys
peaks = {}
for line in open(sys.argv[1]):
    name, kb = line.split()
    peaks.setdefault(name, []).append(int(kb) / 1024.0)
base = peaks["none"]
for name, label in (("huge", "1,000 ads of 4096 x 4096"), ("largest", "1,000 ads of 1824 x 720")):
    differences = [app - baseline for app, baseline in zip(peaks[name], base)]
    growth = statistics.median(differences)
    print(f"peak RSS, {label}: {statistics.median(peaks[name]):.1f} MB against {statistics.median(base):.1f} MB "
          f"without ads: +{growth:.1f} MB, the median of {', '.join(f'{d:+.1f}' for d in differences)} "
          f"(target <= +40 MB) {'met' if growth <= 40 else 'NOT MET'}")
PY
