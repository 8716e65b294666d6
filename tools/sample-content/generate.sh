#!/usr/bin/env bash
# Regenerates the whole sample guide and checks it. Needs Debian's python3-pil, espeak-ng, sox
# and ffmpeg.
# The generated files are committed; running the guide never needs this.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
py=/usr/bin/python3
"$py" "$here/draw_icons.py"
"$py" "$here/draw_pictures.py"
"$py" "$here/build_model.py"
"$py" "$here/write_documents.py"
"$py" "$here/make_sounds.py"
"$py" "$here/make_click.py"
"$py" "$here/validate.py"
