#!/usr/bin/env bash
# Launches the guide in a window under Xvfb, ten times for each executable given (taking turns),
# and prints the median time from launch to the first complete frame (the main screen with all
# its tiles' pictures in), the median of each part of it (the guide's --startup-times), and the
# median time from asking the window to close (SIGTERM, which the window takes as its close) to
# the process's end.
# Usage: bench/startup.sh [GUIDE...] (default build/release/src/app/guide); RUNS=N for other than 10.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
guides=("$@")
[ ${#guides[@]} -gt 0 ] || guides=("$top/build/release/src/app/guide")
runs="${RUNS:-10}"
work="$(mktemp -d)"
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
# The server picks a free display and writes its number to the pipe, so runs side by side never meet.
mkfifo "$work/display.fifo"
exec 3<> "$work/display.fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
read -r -t 10 number <&3 || { echo "the virtual display did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
display=":$number"

now() { date +%s.%N; }
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One launch of each executable in turn, so that a change in the machine's load falls on all alike.
for run in $(seq "$runs"); do
  for g in "${!guides[@]}"; do
    guide="${guides[$g]}"
    err="$work/err-$g-$run"
    : > "$err"
    launched=$(now)
    DISPLAY="$display" SDL_AUDIODRIVER=dummy "$guide" run --content "$top/content" --prefs "$work/prefs" \
      --startup-times 2> "$err" &
    pid=$!
    for _ in $(seq 300); do
      grep -q "main started at" "$err" && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.02
    done
    asked=$(now)
    kill -TERM "$pid"
    wait "$pid" || true
    ended=$(now)
    if ! grep -q "main started at" "$err"; then
      echo "$guide: no first complete frame in run $run:" >&2
      cat "$err" >&2
      exit 1
    fi
    main=$(sed -n 's/.*main started at \([0-9.]*\) s.*/\1/p' "$err")
    complete=$(sed -n 's/^ *first complete frame *\([0-9.]*\)$/\1/p' "$err")
    echo "$launched $main $complete" | awk '{ printf "%.1f\n", ($2 - $1) * 1000 + $3 }' >> "$work/totals-$g"
    echo "$asked $ended" | awk '{ printf "%.1f\n", ($2 - $1) * 1000 }' >> "$work/exits-$g"
    # "  window   6.1   10.2": the part's name, time spent, when it ended.
    sed -n 's/^  \([A-Za-z][A-Za-z ]*[a-z]\) \+\([0-9.]\+\) \+\([0-9.]\+\).*/\1|\2|\3/p' "$err" >> "$work/parts-$g"
  done
done

for g in "${!guides[@]}"; do
  echo "${guides[$g]}, $runs launches in a window under Xvfb (medians, ms):"
  echo "  launch to first complete frame: $(median < "$work/totals-$g")"
  awk -F'|' '!seen[$1]++ { print $1 }' "$work/parts-$g" | while read -r part; do
    spent=$(awk -F'|' -v p="$part" '$1 == p { print $2 }' "$work/parts-$g" | median)
    ended=$(awk -F'|' -v p="$part" '$1 == p { print $3 }' "$work/parts-$g" | median)
    printf '    %-12s %7s spent, ended %7s after main\n' "$part" "$spent" "$ended"
  done
  first=$(sed -n 's/^ *first frame *\([0-9.]*\)$/\1/p' "$work"/err-"$g"-* | median)
  echo "  first frame, after main: $first"
  echo "  close to exit: $(median < "$work/exits-$g")"
done
