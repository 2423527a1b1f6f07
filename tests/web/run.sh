#!/usr/bin/env bash
# Runs one browser test with node, or skips it (exit 77) when the web build was not requested:
# QUINTARA_WEB_SITE names the built site, and `make test` sets it after building the page.
set -euo pipefail
if [[ -z ${QUINTARA_WEB_SITE:-} ]]; then
  echo "skipped: the web build was not requested (QUINTARA_WEB_SITE is unset; make test sets it)"
  exit 77
fi
if [[ ! -f $QUINTARA_WEB_SITE/index.html ]]; then
  echo "no built page in $QUINTARA_WEB_SITE (make web builds it)" >&2
  exit 1
fi
if [[ ! -d ${QUINTARA_WEB_MODULES:-}/node_modules/puppeteer-core ]]; then
  echo "no puppeteer-core in ${QUINTARA_WEB_MODULES:-QUINTARA_WEB_MODULES} (the quintara_web_test_modules target installs it)" >&2
  exit 1
fi
exec node "$@"
