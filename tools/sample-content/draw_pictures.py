#!/usr/bin/python3
"""Draws every picture of the sample guide into content/Pictures.

Photos for sliders and galleries (JPEG, photo sizes), tile pictures (PNG),
list entry pictures and the banner above each list (JPEG). Each picture has
its own fixed seed, so a run gives the same files whatever runs before it.

    /usr/bin/python3 tools/sample-content/draw_pictures.py [--jobs N] [--only NAME...]
"""

import sys

sys.dont_write_bytecode = True  # keep the source folder free of __pycache__

import argparse
import glob
import os
import random
import zlib
from multiprocessing import Pool

from PIL import Image, ImageDraw

import glyphs
import scenes as sc
from paint import font, vgradient

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
PICTURES = os.path.join(REPO, "content", "Pictures")

S4 = (1600, 1200)
L4 = (2048, 1536)
XL = (4000, 3000)

# Photo name -> (scene, keyword arguments, size). Names are the resource paths
# "Pictures/<name>" used by the documents.
PHOTOS = {
    "old-bridge": (sc.old_bridge, {}, XL),
    "old-bridge-sunset": (sc.old_bridge, {"mood": "sunset"}, L4),
    "old-bridge-night": (sc.old_bridge, {"mood": "night"}, S4),
    "old-bridge-winter": (sc.old_bridge, {"mood": "winter", "snow": True}, S4),
    "old-bridge-arch": (sc.bridge_arch, {}, S4),
    "fortress-hill": (sc.fortress, {"view": "hill"}, L4),
    "fortress-gate": (sc.fortress, {"view": "gate"}, S4),
    "fortress-walls": (sc.fortress, {"view": "walls", "mood": "sunset"}, S4),
    "fortress-view": (sc.fortress_view, {}, XL),
    "church-st-george": (sc.church_front, {}, L4),
    "church-bells": (sc.church_bells, {}, S4),
    "church-fresco": (sc.church_fresco, {}, S4),
    "church-winter": (sc.church_front, {"mood": "winter", "snow": True}, S4),
    "clock-tower": (sc.clock_tower_scene, {}, L4),
    "clock-face": (sc.clock_tower_scene, {"close": True}, S4),
    "clock-tower-night": (sc.clock_tower_scene, {"mood": "night"}, S4),
    "park-alley": (sc.park, {"view": "alley"}, S4),
    "park-pond": (sc.park, {"view": "pond"}, S4),
    "park-autumn": (sc.park, {"view": "alley", "autumn": True}, L4),
    "park-bandstand": (sc.park, {"view": "bandstand"}, S4),
    "river-banks": (sc.river, {"view": "banks"}, S4),
    "river-boats": (sc.river, {"view": "boats", "mood": "sunset"}, L4),
    "river-pier": (sc.river, {"view": "pier"}, S4),
    "river-mist": (sc.river, {"view": "banks", "mood": "mist"}, S4),
    "spring-source": (sc.spring, {"view": "source"}, S4),
    "spring-forest": (sc.spring, {"view": "forest"}, S4),
    "market-square": (sc.market, {"view": "square"}, L4),
    "market-stalls": (sc.market, {"view": "stalls"}, S4),
    "market-fruit": (sc.market, {"view": "fruit"}, S4),
    "market-cheese": (sc.market, {"view": "cheese"}, S4),
    "market-honey": (sc.market, {"view": "honey"}, S4),
    "museum-building": (sc.museum, {"view": "building"}, L4),
    "museum-hall": (sc.museum, {"view": "hall"}, S4),
    "museum-old-map": (sc.museum, {"view": "old-map"}, S4),
    "museum-pottery": (sc.museum, {"view": "pottery"}, S4),
    "linden-trees": (sc.festival, {"view": "linden"}, S4),
    "linden-lanterns": (sc.festival, {"view": "lanterns"}, S4),
    "linden-stage": (sc.festival, {"view": "stage"}, S4),
    "linden-dance": (sc.festival, {"view": "dance"}, S4),
    "linden-fireworks": (sc.festival, {"view": "fireworks"}, L4),
    "town-map": (sc.town_map, {}, L4),
    "town-panorama": (sc.town_panorama, {}, XL),
    "town-skyline-dusk": (sc.town_panorama, {"mood": "dusk"}, L4),
    "town-main-street": (sc.main_street, {}, S4),
    "town-rooftops": (sc.rooftops, {}, S4),
    "food-trout": (sc.plate_scene, {"dish": "trout"}, S4),
    "food-gibanica": (sc.plate_scene, {"dish": "gibanica"}, S4),
    "food-kajmak": (sc.plate_scene, {"dish": "kajmak"}, S4),
    "food-honey": (sc.plate_scene, {"dish": "honey"}, S4),
    "food-cherry-pie": (sc.plate_scene, {"dish": "cherry-pie"}, S4),
    "food-ajvar": (sc.plate_scene, {"dish": "ajvar"}, S4),
    "people-radoje": (sc.portrait, {"who": "radoje"}, S4),
    "people-djordje": (sc.portrait, {"who": "djordje"}, S4),
    "people-jelena": (sc.portrait, {"who": "jelena"}, S4),
    "people-milos": (sc.portrait, {"who": "milos"}, S4),
    "people-ana": (sc.portrait, {"who": "ana"}, S4),
}

LIST_SIZE = (480, 360)
# List entry pictures "Pictures/list/<name>": each is the named photo's scene
# drawn small (drawing small keeps lines crisp, unlike scaling a photo down).
LIST_PICTURES = [
    "old-bridge", "fortress-hill", "church-st-george", "clock-tower", "park-pond", "river-banks", "museum-building",
    "spring-source", "linden-lanterns", "linden-fireworks", "river-boats", "fortress-walls",
    "food-trout", "food-gibanica", "food-kajmak", "food-honey", "food-cherry-pie", "food-ajvar", "people-radoje",
    "people-djordje", "people-jelena", "people-milos", "people-ana", "town-map", "spring-forest", "park-alley",
    "market-honey", "church-winter",
]

# Language entries "Pictures/list/lang-<code>": the code in large letters, the
# language's own name below it, on the colours of the guide.
LANGUAGE_BADGES = {
    "lang-rs": ("RS", "Srpski", (24, 86, 99)),
    "lang-en": ("EN", "English", (40, 74, 120)),
    "lang-de": ("DE", "Deutsch", (130, 56, 40)),
}

BANNER_SIZE = (1600, 600)
# Banner above a list "Pictures/top/<name>": scene and the vertical band of it
# (top and bottom as fractions of the full 4:3 picture) that is kept.
BANNERS = {
    "sights": ("town-panorama", 0.3, 0.75),
    "food": ("market-fruit", 0.1, 0.55),
    "people": ("town-main-street", 0.25, 0.7),
    "festivals": ("linden-lanterns", 0.05, 0.5),
    "languages": ("town-rooftops", 0.15, 0.6),
    "walks": ("river-banks", 0.3, 0.75),
}

TILE_SIZE = 512
# Tile pictures "Pictures/tiles/<name>": glyph and the two colours of the
# tile's gradient.
TILES = {
    "bridge": ("bridge", (40, 120, 140), (22, 86, 99)),
    "fortress": ("fortress", (150, 110, 70), (110, 76, 48)),
    "church": ("church", (70, 110, 160), (40, 74, 120)),
    "clock": ("clock", (176, 86, 60), (130, 56, 40)),
    "model": ("cube", (90, 90, 140), (58, 58, 104)),
    "market": ("market", (196, 120, 40), (150, 84, 24)),
    "museum": ("museum", (120, 100, 80), (84, 68, 54)),
    "park": ("park", (80, 140, 80), (46, 104, 52)),
    "river": ("river", (60, 140, 180), (30, 96, 140)),
    "festival": ("festival", (160, 60, 110), (110, 36, 80)),
    "food": ("food", (200, 70, 60), (150, 44, 40)),
    "people": ("people", (110, 90, 150), (74, 60, 114)),
    "history": ("history", (150, 120, 70), (110, 84, 44)),
    "walks": ("walks", (90, 130, 60), (60, 96, 36)),
    "gallery": ("gallery", (40, 100, 120), (24, 70, 90)),
    "sights": ("sights", (200, 150, 40), (160, 110, 20)),
}


def seed_of(name):
    return zlib.crc32(name.encode("utf-8"))


def save_jpeg(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, "JPEG", quality=85, optimize=True)


def draw_photo(name):
    fn, kwargs, size = PHOTOS[name]
    img = fn(size[0], size[1], random.Random(seed_of(name)), **kwargs)
    save_jpeg(img, os.path.join(PICTURES, name + ".jpg"))
    return name


def draw_list_picture(name):
    fn, kwargs, _ = PHOTOS[name]
    img = fn(LIST_SIZE[0], LIST_SIZE[1], random.Random(seed_of(name)), **kwargs)
    save_jpeg(img, os.path.join(PICTURES, "list", name + ".jpg"))
    return "list/" + name


def draw_language_badge(name):
    code, label, colour = LANGUAGE_BADGES[name]
    w, h = LIST_SIZE
    img = vgradient((w, h), [(0, tuple(min(255, c + 40) for c in colour)), (1, colour)])
    d = ImageDraw.Draw(img)
    d.text((w / 2, h * 0.42), code, font=font(h * 0.42, bold=True), fill=(255, 255, 255), anchor="mm")
    d.text((w / 2, h * 0.8), label, font=font(h * 0.12), fill=(255, 255, 255), anchor="mm")
    save_jpeg(img, os.path.join(PICTURES, "list", name + ".jpg"))
    return "list/" + name


def draw_banner(name):
    photo, top, bottom = BANNERS[name]
    fn, kwargs, _ = PHOTOS[photo]
    w = BANNER_SIZE[0]
    h = w * 3 // 4
    img = fn(w, h, random.Random(seed_of(photo)), **kwargs)
    y0 = int(h * top)
    band = img.crop((0, y0, w, y0 + int(h * (bottom - top))))
    save_jpeg(band.resize(BANNER_SIZE, Image.LANCZOS), os.path.join(PICTURES, "top", name + ".jpg"))
    return "top/" + name


def draw_tile(name):
    glyph, light, dark = TILES[name]
    S = TILE_SIZE
    tile = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    face = vgradient((S, S), [(0, light), (1, dark)]).convert("RGBA")
    mask = Image.new("L", (S * 4, S * 4), 0)
    ImageDraw.Draw(mask).rounded_rectangle([8, 8, S * 4 - 8, S * 4 - 8], radius=S * 4 * 0.16, fill=255)
    tile.paste(face, (0, 0), mask.resize((S, S), Image.LANCZOS))
    g = glyphs.render(glyph, int(S * 0.64), (255, 255, 255, 255))
    tile.alpha_composite(g, (int(S * 0.18), int(S * 0.18)))
    path = os.path.join(PICTURES, "tiles", name + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tile.save(path, optimize=True)
    return "tiles/" + name


def jobs():
    out = [(draw_photo, n) for n in PHOTOS]
    out += [(draw_list_picture, n) for n in LIST_PICTURES]
    out += [(draw_language_badge, n) for n in LANGUAGE_BADGES]
    out += [(draw_banner, n) for n in BANNERS]
    out += [(draw_tile, n) for n in TILES]
    # The big photos first, so the pool does not end waiting on them.
    out.sort(key=lambda j: -(PHOTOS[j[1]][2][0] if j[0] is draw_photo else 0))
    return out


def run(job):
    fn, name = job
    return fn(name)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--only", nargs="*", help="draw only these photos, list pictures, banners or tiles")
    args = parser.parse_args(argv)
    todo = jobs()
    if args.only:
        todo = [j for j in todo if j[1] in args.only]
    else:
        # A full run rewrites everything, so pictures dropped from the catalogue go too.
        for folder in ("", "list", "top", "tiles"):
            for old in glob.glob(os.path.join(PICTURES, folder, "*.jpg")) + glob.glob(os.path.join(PICTURES, folder, "*.png")):
                os.remove(old)
    with Pool(max(1, args.jobs)) as pool:
        done = pool.map(run, todo, chunksize=1)
    print(f"{len(done)} pictures in {PICTURES}")


if __name__ == "__main__":
    main(sys.argv[1:])
