#!/usr/bin/env bash
# The window figures, in a real window under an Xvfb display that this script starts and stops,
# each against the window baseline (WindowBaseline.cpp) measured in the same run:
#   first frame: hyperfine, `quintara --script` on a script of no command; target at most 1.3x; the
#                stack floor (StackFloor.cpp) says how much of the difference the libraries and
#                the driver's first textured frames take.
#   memory:      peak RSS after the whole walkthrough (tests/walkthrough/road.script); target at
#                most 25 MB above the baseline's peak; the stack floor (StackFloor.cpp) says how
#                much of that the libraries and the driver's drawing hold before the app.
#   idle:        CPU time over IDLE_SECONDS (default 20) of a static page (the intro, no script)
#                against the baseline waiting for events; target no more than the baseline (with
#                10 ms of measuring slack).
set -euo pipefail
build=${1:-build/bench}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../local-services.sh"
source=$(cd "$here/../.." && pwd)
quintara="$build/src/main/quintara"
baseline="$build/bench/window/window_baseline"
floor="$build/bench/window/window_stack_floor"
fonts=/usr/share/fonts/truetype/open-sans
for program in "$quintara" "$baseline" "$floor"; do
  [[ -x "$program" ]] || { echo "missing $program (build the bench preset first)" >&2; exit 1; }
done
work=$(mktemp -d)
xvfb=""
cleanup() {
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number and writes it to the given descriptor.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 50); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
unset WAYLAND_DISPLAY
# A script without a command runs the first frame alone and exits, as the baseline presents one
# frame and exits (`frames 1` would add a second frame, which waits its turn at the display's pace).
echo "# the first frame alone" >"$work/first-frame.txt"
if ! "$quintara" --script "$work/first-frame.txt" >"$work/probe.log" 2>&1; then
  echo "quintara cannot run a script in the window yet (needs --script without --headless):"
  tail -3 "$work/probe.log"
  exit 1
fi

# First frame. The stack floor draws a small picture here, so that its time is the libraries' and
# the driver's rather than the decoding of a large file.
hyperfine --warmup 3 --min-runs 20 --style basic --export-json "$work/first-frame.json" \
  -n quintara "$quintara --script $work/first-frame.txt" \
  -n baseline "$baseline" \
  -n "stack floor" "$floor $source/content/art/check-on.png $fonts/OpenSans-Regular.ttf $fonts/OpenSans-Bold.ttf"
python3 "$here/../hyperfine_ratio.py" "$work/first-frame.json" "first frame in the window"

# Memory, animation and idle CPU: measure.py runs each program, alternating, and reads its peak RSS or CPU time.
# The road checks the blog's and the store's own addresses; a script only records the links it
# opens, so they keep them here (env execs quintara in its place: the peak read is quintara's).
python3 "$here/measure.py" memory "${RUNS:-3}" \
  "env -u QUINTARA_BLOG_URL -u QUINTARA_STORE_URL $quintara --script $source/tests/walkthrough/road.script --screenshot-dir $work" "$baseline" \
  "$floor $source/content/art/background.png $fonts/OpenSans-Regular.ttf $fonts/OpenSans-Bold.ttf"
python3 "$here/measure.py" animation "${RUNS:-3}" \
  "$quintara --script $here/animation.txt --seed 1" "info: RESET!" \
  "$baseline --animate 12" "animating"
python3 "$here/measure.py" idle 1 "$quintara" "$baseline --wait 1000" "${IDLE_SECONDS:-20}"
