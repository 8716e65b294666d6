#!/usr/bin/python3
"""Draws the interface pictures: bar icons and player controls, 128x128 PNG.

White glyphs on transparency, meant for the coloured header and footer bars.
"""

import sys

sys.dont_write_bytecode = True  # keep the source folder free of __pycache__

import os

import glyphs

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
SIZE = 128
WHITE = (255, 255, 255, 255)

# Resource path (without extension) -> glyph.
ICONS = {
    "ui/Audio": "audio",
    "ui/AudioStop": "audio-stop",
    "ui/Info": "info",
    "ui/Play": "play",
    "ui/Pause": "pause",
    "ui/loading": "loading",
    "ui/Close": "close",
    # The gallery and model footers recognise these four by their names.
    "icons/ListArrow": "list-arrow",
    "icons/Minus": "minus",
    "icons/Plus": "plus",
    "icons/Reset": "reset",
    "icons/Back": "back",
    "icons/Home": "home",
    "icons/Language": "language",
    "icons/Map": "map",
    "icons/Video": "video",
    "icons/Gallery": "gallery",
    "icons/Info": "info",
    "icons/Model": "cube",
    "icons/Timeline": "timeline",
}


def main(out_root=os.path.join(REPO, "resources")):
    for path, glyph in ICONS.items():
        target = os.path.join(out_root, path + ".png")
        os.makedirs(os.path.dirname(target), exist_ok=True)
        glyphs.render(glyph, SIZE, WHITE).save(target, optimize=True)
    print(f"{len(ICONS)} icons in {out_root}")


if __name__ == "__main__":
    main(*sys.argv[1:])
