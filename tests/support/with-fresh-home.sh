#!/bin/sh
# Runs a command with the desktop's data, configuration and pictures folders in a folder of its
# own, emptied first, so that a run never reads what an earlier one kept and never writes to the
# real home:  with-fresh-home.sh FOLDER [--put RELATIVE SOURCE]... -- COMMAND...
# Each --put copies SOURCE to FOLDER/RELATIVE first (a kept history, a remembered answer).
set -eu
home=$1
shift
rm -rf "$home"
mkdir -p "$home/data" "$home/config" "$home/pictures"
while [ "$1" = "--put" ]; do
  mkdir -p "$(dirname "$home/$2")"
  cp "$3" "$home/$2"
  shift 3
done
[ "$1" = "--" ] && shift
export XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_PICTURES_DIR="$home/pictures"
exec "$@"
