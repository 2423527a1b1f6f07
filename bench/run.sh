#!/usr/bin/env bash
# Runs every benchmark of a bench build; each folder's run.sh prints its own ratios.
set -euo pipefail
build=${1:-build/bench}
here=$(cd "$(dirname "$0")" && pwd)
for script in "$here"/*/run.sh; do
  echo "== $(basename "$(dirname "$script")")"
  bash "$script" "$build"
done
