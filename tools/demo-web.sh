#!/usr/bin/env bash
# `make demo-web`: the built page and the stand-in of its services together on 127.0.0.1. The
# stand-in starts on free ports (tools/standin/run-with-standin.sh), a services file in the page's
# scripts/ points the app at it, and the address to open is printed; Ctrl-C stops both.
#   demo-web.sh SITE STANDIN TLS_DIR DATA_DIR PORT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [[ ${1:-} == --serve ]]; then
  # Inside run-with-standin.sh, whose exports name the stand-in's addresses.
  site=$2 port=$3
  scripts=$(mktemp -d)
  trap 'rm -rf "$scripts"' EXIT
  printf '{"QUINTARA_AD_LIST_URL": "%s", "QUINTARA_GEOCODING_BASE": "%s", "QUINTARA_IP_SERVICE_BASE": "%s"}\n' \
    "$QUINTARA_AD_LIST_URL" "$QUINTARA_GEOCODING_BASE" "$QUINTARA_IP_SERVICE_BASE" >"$scripts/services.json"
  echo "Stand-in: ads and IP service on $QUINTARA_IP_SERVICE_BASE, geocoding on $QUINTARA_GEOCODING_BASE"
  echo "(The geocoding answers with the test certificate of $QUINTARA_CA_FILE; a browser that does not"
  echo " trust it refuses that request, and the city then comes from the IP service alone.)"
  node "$here/web-server.mjs" "$site" --port "$port" --scripts "$scripts" \
    --query "services=services.json&location=-22.9056,-47.0608"
  exit
fi
site=$1 standin=$2 tls=$3 data=$4 port=$5
[[ -f $site/index.html ]] || { echo "demo-web: no page in $site (make web builds it)" >&2; exit 2; }
exec "$here/standin/run-with-standin.sh" "$standin" "$tls" "$data" -- "$here/demo-web.sh" --serve "$site" "$port"
