#!/usr/bin/env bash
# Runs a command against the local stand-in of the ad server, the geocoding and the IP services:
# starts tools/standin on free loopback ports, points the app's service settings at it (the test CA
# as QUINTARA_CA_FILE), runs the command, and stops the stand-in when the command ends. A stand-in
# option such as `--fault geocoding:stall` makes one service misbehave for the run.
#   run-with-standin.sh STANDIN TLS_DIR DATA_DIR [stand-in options...] -- command [args...]
set -euo pipefail
standin=$1 tls=$2 data=$3
shift 3
options=()
while [[ $# -gt 0 && $1 != "--" ]]; do
  options+=("$1")
  shift
done
[[ $# -gt 0 ]] && shift
ports=$(mktemp)
trap 'rm -f "$ports"; [[ -n ${pid:-} ]] && kill "$pid" 2>/dev/null; wait 2>/dev/null || true' EXIT
rm -f "$ports"
"$standin" --root "$data" --tls "$tls" --ports-file "$ports" --exit-with $$ "${options[@]}" &
pid=$!
for _ in $(seq 100); do
  [[ -s $ports ]] && break
  kill -0 "$pid" 2>/dev/null || { echo "run-with-standin: the stand-in did not start" >&2; exit 2; }
  sleep 0.05
done
# The ports, then where each service is reached (another listener when a --fault moved it there).
{
  read -r _http _https
  read -r ads ip geocoding
} <"$ports"
export QUINTARA_AD_LIST_URL="$ads"
export QUINTARA_GEOCODING_BASE="$geocoding"
export QUINTARA_IP_SERVICE_BASE="$ip"
export QUINTARA_CA_FILE="$tls/ca.pem"
"$@"
