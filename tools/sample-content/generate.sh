#!/usr/bin/env bash
# Regenerates the whole sample guide and checks it with the built guide's own `guide check`.
# Needs Debian's python3-pil, espeak-ng, sox and ffmpeg, and the guide built first
# (cmake --preset release && cmake --build --preset release); GUIDE names another build of it.
# The generated files are committed; running the guide never needs this.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
guide="${GUIDE:-$repo/build/release/src/app/guide}"
if [ ! -x "$guide" ]; then
  echo "generate.sh: the guide is not built yet, so the sample cannot be checked: no $guide" >&2
  echo "generate.sh: build it first (cmake --preset release && cmake --build --preset release)," >&2
  echo "generate.sh: or set GUIDE to a built guide. Nothing was generated." >&2
  exit 1
fi
py=/usr/bin/python3
"$py" "$here/draw_icons.py"
"$py" "$here/draw_pictures.py"
"$py" "$here/build_model.py"
"$py" "$here/write_documents.py"
"$py" "$here/make_sounds.py"
"$py" "$here/make_clips.py"
"$py" "$here/make_click.py"
"$guide" check "$repo/content" --resources "$repo/resources"
