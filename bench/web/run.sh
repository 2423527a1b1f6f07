#!/usr/bin/env bash
# `make bench-web`: the page's figures in Chromium beside their floors (bench.mjs says which).
# Builds the empty SDL2 page, installs puppeteer-core from tests/web's lock into the build tree
# once, and runs the figures against build/web/ and the release build's stand-in.
#   run.sh SITE RELEASE_BUILD
set -euo pipefail
quintara_root=$(cd "$(dirname "$0")/../.." && pwd)
site=$1 release=$2
out="$quintara_root/build/bench-web"
"$quintara_root/bench/web/build-empty-page.sh" "$out/empty"
modules="$out/modules"
if [[ ! -d $modules/node_modules/puppeteer-core || $quintara_root/tests/web/package-lock.json -nt $modules/package-lock.json ]]; then
  mkdir -p "$modules"
  cp "$quintara_root/tests/web/package.json" "$quintara_root/tests/web/package-lock.json" "$modules"
  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix "$modules" --ignore-scripts --no-audit --no-fund --loglevel=error
fi
export QUINTARA_WEB_MODULES=$modules QUINTARA_STANDIN=$release/tools/standin/quintara-standin
export QUINTARA_TEST_TLS=$release/test-tls QUINTARA_STANDIN_DATA=$quintara_root/content/standin
exec node "$quintara_root/bench/web/bench.mjs" "$site" "$out/empty"
