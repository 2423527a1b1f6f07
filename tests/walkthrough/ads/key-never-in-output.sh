#!/usr/bin/env bash
# Runs a walkthrough against the stand-in with a geocoding key the stand-in insists on (a wrong or
# missing key is refused, and the script then fails on the geocoding answer it expects), and
# asserts that the key appears nowhere in the whole output of the run.
#   key-never-in-output.sh RUN-WITH-STANDIN STANDIN TLS DATA -- quintara args...
set -uo pipefail
key="Qk-$(od -An -N12 -tx1 /dev/urandom | tr -d ' \n')"
runner=$1 standin=$2 tls=$3 data=$4
shift 5
output=$(QUINTARA_GEOCODING_KEY="$key" "$runner" "$standin" "$tls" "$data" --key "$key" -- "$@" 2>&1)
status=$?
if [[ $status -ne 0 ]]; then
  printf '%s\n' "$output" | sed "s/$key/<key>/g"
  echo "the run failed with status $status" >&2
  exit 1
fi
if grep -qF -- "$key" <<<"$output"; then
  echo "the geocoding key appears in the run's output:" >&2
  grep -nF -- "$key" <<<"$output" | sed "s/$key/<key>/g" >&2
  exit 1
fi
grep -qF "state: São Paulo" <<<"$output" || { echo "the geocoding answer never came" >&2; exit 1; }
echo "the key took part in $(grep -c 'GET /maps/api/geocode/xml' <<<"$output") geocoding request(s) and was never shown"
