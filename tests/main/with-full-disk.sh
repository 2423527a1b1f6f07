#!/bin/sh
# Runs the command with the files it writes limited to a few kilobytes, as on a nearly full disk;
# writes past the limit fail (the signal that would end the process is ignored).
trap '' XFSZ
ulimit -f 8
exec "$@"
