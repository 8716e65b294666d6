#!/usr/bin/env bash
# A long restless visit of the sample guide: the monkey (tests/app/monkey.py) runs EVENTS seeded
# random events per seed and samples the guide's resident memory every 100 events. Prints, per
# seed, the memory after warm-up, at the end and at most; fails when it keeps growing, or on a
# crash, a hang, a sanitizer report or a "Failure in" line.
# Usage: bench/monkey_memory.sh [EVENTS] [SEEDS] [GUIDE]   (defaults: 20000, "1 2", the release build)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
events="${1:-20000}"
seeds="${2:-1 2}"
guide="${3:-$top/build/release/src/app/guide}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
for seed in $seeds; do
  samples="$work/samples-$seed"
  if ! python3 "$top/tests/app/monkey.py" --guide "$guide" --content "$top/content" --seed "$seed" \
       --events "$events" --sample-every 100 --no-quit --samples "$samples"; then
    status=1
  fi
  # Resident memory after the first tenth of the run, at the end, and the most it reached.
  awk -v seed="$seed" '{ kb[NR] = $2; if ($2 > peak) peak = $2 }
       END { if (NR == 0) exit; w = int(NR / 10) + 1;
             printf "seed %s: %d samples; resident %d MB after warm-up, %d MB at the end, %d MB at most\n",
                    seed, NR, kb[w] / 1024, kb[NR] / 1024, peak / 1024 }' "$samples"
done
exit "$status"
