#!/usr/bin/env bash
# Opens the guide in a window on a virtual display, lets the home screen settle, then prints the
# CPU the guide (all its threads) and the display server use over the next 10 seconds while
# nothing moves, as a share of one core. An idle screen should cost about nothing.
# Usage: bench/idle_cpu.sh [GUIDE] [SECONDS] (default build/release/src/app/guide, 10)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
guide="${1:-$top/build/release/src/app/guide}"
seconds="${2:-10}"
settle=3
work="$(mktemp -d)"
xvfb_pid="" guide_pid=""
cleanup() {
  [ -n "$guide_pid" ] && kill "$guide_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display and writes its number to the pipe, so runs side by side never meet.
mkfifo "$work/display.fifo"
exec 3<> "$work/display.fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 10 display <&3 || { echo "the virtual display did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }

DISPLAY=":$display" SDL_AUDIODRIVER=dummy "$guide" run --content "$top/content" --prefs "$work/prefs" \
  > "$work/guide.log" 2>&1 &
guide_pid=$!
sleep "$settle"
kill -0 "$guide_pid" 2>/dev/null || { echo "the guide ended early:" >&2; cat "$work/guide.log" >&2; exit 1; }

# utime and stime, fields 14 and 15 of /proc/PID/stat, in clock ticks (the name may hold spaces,
# so the fields are counted after its closing parenthesis).
ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
hz=$(getconf CLK_TCK)
g0=$(ticks "$guide_pid") x0=$(ticks "$xvfb_pid")
start=$(date +%s.%N)
sleep "$seconds"
g1=$(ticks "$guide_pid") x1=$(ticks "$xvfb_pid")
end=$(date +%s.%N)
awk -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v hz="$hz" -v s="$start" -v e="$end" 'BEGIN {
  wall = e - s
  printf "idle home screen in a window over %.1f s: guide %.1f %% of a core, display server %.1f %%\n",
         wall, 100 * g / hz / wall, 100 * x / hz / wall
}'
