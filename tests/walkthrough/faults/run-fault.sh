#!/usr/bin/env bash
# One case of the fault matrix: the whole assessment against the stand-in playing FAULT on SERVICE.
# The run must exit 0 with its script's expectations met (the closing page's two banners showing
# BANNER: Custom for an ad, Default for none), print a line matching the glob EXPECTED, no line
# matching the glob FORBIDDEN (when given), and nothing a terminal would act on: no control
# character but line feeds, and only well-formed UTF-8.
#   run-fault.sh RUN-WITH-STANDIN STANDIN TLS DATA QUINTARA SCRIPT CONTENT SERVICE FAULT BANNER EXPECTED [FORBIDDEN]
set -uo pipefail
runner=$1 standin=$2 tls=$3 data=$4 quintara=$5 script=$6 content=$7 service=$8 fault=$9 banner=${10}
expected=${11} forbidden=${12:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
  cat "$script"
  for slot in 0 1; do
    echo "expect active Canvas/Screens/Ads/Scroll/Viewport/Content/AdSlot$slot/$banner"
  done
} >"$work/case.script"

# The app's own output alone goes to the file: the stand-in's lines are its own.
# shellcheck disable=SC2016 # the inner shell expands them
"$runner" "$standin" "$tls" "$data" --fault "$service:$fault" -- \
  bash -c 'exec "$@" >"$0" 2>&1' "$work/output" \
  "$quintara" --headless --script "$work/case.script" --content "$content" --location -22.9056,-47.0608
status=$?
failed() {
  echo "$service:$fault: $1" >&2
  LC_ALL=C cat -v "$work/output" >&2
  exit 1
}
[[ $status -eq 0 ]] || failed "the run ended with status $status"
LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' "$work/output" && failed "the output carries a control character"
LC_ALL=C grep -q $'\xc2[\x80-\x9f]' "$work/output" && failed "the output carries a C1 control character"
iconv -f UTF-8 -t UTF-8 "$work/output" >/dev/null 2>&1 || failed "the output is not well-formed UTF-8"
matches() {
  local line
  while IFS= read -r line; do
    # shellcheck disable=SC2053 # the glob is meant to match
    [[ $line == $1 ]] && return 0
  done <"$work/output"
  return 1
}
matches "$expected" || failed "no line matches: $expected"
[[ -z $forbidden ]] || ! matches "$forbidden" || failed "a line matches what must not show: $forbidden"
echo "$service:$fault: the assessment finished; it printed: $(grep -m1 -F -- "${expected%%\**}" "$work/output")"
