#!/usr/bin/env bash
# Pages through a gallery of N photographs of 4000 x 3000, each a file of its own, and prints the
# guide's peak resident memory: it should stay flat as N grows, since only the pictures on screen
# are kept, downscaled to the size they are shown at.
# Usage: bench/gallery_memory.sh [GUIDE] (default build/release/src/app/guide)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
guide="${1:-$top/build/release/src/app/guide}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
photo="$top/content/Pictures/town-panorama.jpg"  # 4000 x 3000
for n in 10 100; do
  guide_dir="$work/guide-$n"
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
  script="$work/script-$n"
  { echo "tap Tile"; for i in $(seq 1 "$n"); do echo "tap footer/3"; done; echo "find CountText"; } > "$script"
  result=$( { /usr/bin/time -f '%M' "$guide" drive --content "$guide_dir" --prefs "$work/prefs-$n" "$script" \
              > "$work/out-$n" ; } 2>&1 | tail -n 1 )
  echo "gallery of $n photographs: peak resident memory $((result / 1024)) MB; $(grep -o '"text": "[^"]*"' "$work/out-$n" | tail -n 1)"
done
