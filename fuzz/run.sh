#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for FUZZ_SECONDS each (default 60), one after another,
# under the build's AddressSanitizer and UBSan, on a scratch corpus seeded from fuzz/corpus/NAME/.
# libFuzzer runs in fork mode and goes on after a finding, so one run collects every fault it
# meets: a crash, a sanitizer report, a leak, an input over FUZZ_TIMEOUT s (default 10) or over
# FUZZ_RSS_MB of memory (default 2048). Each finding's input is written to
# build/fuzz/findings/NAME/ (emptied at the start), the fuzzer's log to build/fuzz/findings/NAME.log;
# inputs that widened coverage stay in build/fuzz/corpus/NAME/. A target with a libFuzzer
# dictionary (fuzz/NAME.dict) gets it. FUZZ_TARGETS="walkthrough picture"
# runs only those. Exit status 1 when any target found a fault.
set -uo pipefail
build=${1:-build/fuzz}
here=$(cd "$(dirname "$0")" && pwd)
seconds=${FUZZ_SECONDS:-60}
targets=${FUZZ_TARGETS:-$(cd "$here/corpus" && echo *)}
status=0
for name in $targets; do
  program="$build/fuzz/fuzz_$name"
  [[ -x "$program" ]] || { echo "missing $program (run make fuzz)" >&2; exit 2; }
  corpus="$build/corpus/$name"
  findings="$build/findings/$name"
  log="$findings.log"
  rm -rf "$findings"
  mkdir -p "$corpus" "$findings"
  echo "== $name: $seconds s"
  dictionary=()
  [[ -f "$here/$name.dict" ]] && dictionary=(-dict="$here/$name.dict")
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1} \
    "$program" "$corpus" "$here/corpus/$name" -fork=1 -ignore_crashes=1 -ignore_ooms=1 -ignore_timeouts=1 \
    -max_total_time="$seconds" -timeout="${FUZZ_TIMEOUT:-10}" -rss_limit_mb="${FUZZ_RSS_MB:-2048}" \
    -malloc_limit_mb="${FUZZ_RSS_MB:-2048}" -artifact_prefix="$findings/" "${dictionary[@]}" >"$log" 2>&1
  # The last progress line: "#EXECUTIONS: cov: ... oom/timeout/crash: O/T/C time: ...".
  grep -E "^#[0-9]+: cov:" "$log" | tail -1 | sed 's/^/  /'
  for finding in "$findings"/*; do
    [[ -e "$finding" ]] || continue
    status=1
    echo "  found: $finding"
  done
  grep -hE "^SUMMARY: |runtime error: |ERROR: libFuzzer: " "$log" | sed 's/^==[0-9]*== //' | sort | uniq -c |
    sed 's/^/  /'
done
exit $status
