#!/usr/bin/env bash
# Pages through a gallery of N photographs of 4000 x 3000, each a file of its own, and prints the
# guide's peak resident memory: it should stay flat as N grows, since only the pictures on screen
# and the pages beside them are kept, downscaled to the size they are shown at. The first line is
# the floor: the same guide for 300 frames on the screen that opens the gallery, no photograph
# drawn. Each executable given runs every case ROUNDS times (default 3), taking turns; the median
# and the least are printed. For where the memory goes: bench/memory_map.py -- GUIDE drive ...
# Usage: bench/gallery_memory.sh [GUIDE...] (default build/release/src/app/guide); ROUNDS=N
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
guides=("$@")
[ ${#guides[@]} -gt 0 ] || guides=("$top/build/release/src/app/guide")
rounds="${ROUNDS:-3}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
photo="$top/content/Pictures/town-panorama.jpg"  # 4000 x 3000

make_gallery() {  # N: the guide's folder and a script that pages through it
  local n="$1" guide_dir="$work/guide-$1"
  mkdir -p "$guide_dir/data/en" "$guide_dir/Photos"
  cp "$top/content/data/settings.xml" "$guide_dir/data/"
  sed 's/<defaultLanguage>rs</<defaultLanguage>en</' -i "$guide_dir/data/settings.xml"
  {
    echo '<scene><header><title>Memory</title><buttons><button/><button/></buttons></header><footer><buttons>'
    for icon in ListArrow Minus Plus ListArrow; do
      echo "<button><icon>icons/$icon</icon><action>none</action></button>"
    done
    echo '</buttons></footer><body><images>'
    for i in $(seq 1 "$n"); do
      cp "$photo" "$guide_dir/Photos/p$i.jpg"
      echo "<image><icon>Photos/p$i</icon><description>Photo $i</description></image>"
    done
    echo '</images></body></scene>'
  } > "$guide_dir/data/en/photos.xml"
  cat > "$guide_dir/data/en/main.xml" <<'XML'
<scene><header><title>Memory</title><buttons><button/><button/></buttons></header><footer><buttons/></footer>
<body><tiles><tilegroup><tile><text>Photos</text><action>gallery</action><data>photos</data></tile></tilegroup></tiles></body></scene>
XML
  # The tile opens the gallery; its last footer button shows the next picture.
  { echo "tap Tile"; for i in $(seq 1 "$n"); do echo "tap footer/3"; done; echo "find CountText"; } > "$work/script-$n"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
least() { sort -n | head -n 1; }

make_gallery 10
make_gallery 100
echo "frames 300" > "$work/script-floor"
for case in floor 10 100; do
  dir="$work/guide-${case/floor/10}"
  for _ in $(seq "$rounds"); do
    for g in "${!guides[@]}"; do
      kb=$( { /usr/bin/time -f '%M' "${guides[$g]}" drive --content "$dir" --prefs "$work/prefs" "$work/script-$case" \
              > "$work/out-$case-$g" ; } 2>&1 | tail -n 1 )
      echo "$((kb / 1024))" >> "$work/mb-$case-$g"
    done
  done
  for g in "${!guides[@]}"; do
    if [ "$case" = floor ]; then what="no photograph, 300 frames:"
    else what="gallery of $case photographs: $(grep -o '"text": "[^"]*"' "$work/out-$case-$g" | tail -n 1);"; fi
    echo "$what peak resident memory $(median < "$work/mb-$case-$g") MB (least $(least < "$work/mb-$case-$g")) — ${guides[$g]}"
  done
done
