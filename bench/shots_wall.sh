#!/usr/bin/env bash
# Times `guide shots` of the sample guide, whole process: wall and CPU time and peak resident
# memory of each run (the parent's and its drawing processes' largest). With a second build, the
# two run in turn and every screen of the second is compared with the first, pixel for pixel.
# Usage: bench/shots_wall.sh [RUNS] [GUIDE] [OTHER_GUIDE] [-- SHOTS_OPTIONS...]
# (default 3 runs of build/release/src/app/guide; SHOTS_OPTIONS such as --jobs 1)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
runs=3 guides=() options=()
while [ $# -gt 0 ]; do
  case "$1" in
    --) shift; options=("$@"); break ;;
    *[!0-9]*) guides+=("$1") ;;
    *) runs="$1" ;;
  esac
  shift
done
[ ${#guides[@]} -gt 0 ] || guides=("$top/build/release/src/app/guide")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for run in $(seq 1 "$runs"); do
  for g in "${!guides[@]}"; do
    out="$work/out-$g"
    rm -rf "$out"
    /usr/bin/time -f '%e %U %S %M' -o "$work/time" "${guides[$g]}" shots "$top/content" --out "$out" \
      ${options[@]+"${options[@]}"} 2> "$work/err-$g" || { cat "$work/err-$g"; exit 1; }
    read -r wall user sys rss < "$work/time"
    echo "${guides[$g]} run $run: wall $wall s, cpu ${user} s user + ${sys} s system, peak $((rss / 1024)) MB;" \
         "$(grep -c . "$work/err-$g") lines told"
  done
done
[ ${#guides[@]} -gt 1 ] || exit 0
# Pixels, not bytes: the two builds may compress differently.
differ=0 count=0
while IFS= read -r png; do
  count=$((count + 1))
  a=$(ffmpeg -nostdin -v error -i "$work/out-0/$png" -f rawvideo -pix_fmt rgb24 - | md5sum)
  b=$(ffmpeg -nostdin -v error -i "$work/out-1/$png" -f rawvideo -pix_fmt rgb24 - 2>/dev/null | md5sum)
  [ "$a" = "$b" ] || { echo "pixels differ: $png"; differ=$((differ + 1)); }
done < <(cd "$work/out-0" && find . -name '*.png' | sort)
echo "$count screens compared, $differ differ; index.html $(cmp -s "$work/out-0/index.html" "$work/out-1/index.html" && echo same || echo differs)"
