#!/usr/bin/python3
"""Writes the screen documents and the settings document of the sample guide.

    /usr/bin/python3 tools/sample-content/write_documents.py

Output: content/data/settings.xml and content/data/<language>/<name>.xml.
The folders content/data/<language>/ are emptied of .xml files first, so a
document dropped from guide.py does not linger.
"""

import sys

sys.dont_write_bytecode = True  # keep the source folder free of __pycache__

import glob
import os
from xml.sax.saxutils import escape

import guide as g
import texts_de
import texts_en
import texts_rs

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
DATA = os.path.join(REPO, "content", "data")

TEXTS = {"rs": texts_rs.TEXTS, "en": texts_en.TEXTS, "de": texts_de.TEXTS}

# Six colours (r, g, b, a). Text on background and icons on the bars stay
# above 4.5:1 contrast, both slider dots (black and background) above 3:1 on
# the foreground strip they sit on; `guide check` checks it.
THEME = {
    "foreground": (33, 116, 128, 255),   # bars and the dot strip: teal
    "background": (250, 246, 238, 255),  # page: warm ivory; also the slider dots not shown
    "text": (36, 38, 46, 255),           # body text: near black
    "icon": (255, 255, 255, 255),        # glyphs on the bars
    "black": (10, 24, 29, 255),          # dark accents; also the dot of the picture shown
    "transparent": (0, 0, 0, 0),
}

HEAD = '<?xml version="1.0" encoding="utf-8"?>\n<!-- Written by tools/sample-content/write_documents.py -->\n'


class Xml:
    """Tiny indenting writer; text is escaped, line breaks in it stay as they are."""

    def __init__(self):
        self.lines = []
        self.depth = 0

    def open(self, name):
        self.lines.append("  " * self.depth + f"<{name}>")
        self.depth += 1

    def close(self, name):
        self.depth -= 1
        self.lines.append("  " * self.depth + f"</{name}>")

    def leaf(self, name, text, raw=False):
        body = text if raw else escape(text)
        self.lines.append("  " * self.depth + f"<{name}>{body}</{name}>")

    def text(self):
        return HEAD + "\n".join(self.lines) + "\n"


def tile_caption(text):
    # The tile label shows its text as stored, so the break is a real line feed.
    return "&#10;".join(escape(part) for part in text.split("~"))


def buttons(x, items, lang):
    x.open("buttons")
    for icon, action, data in items:
        x.open("button")
        x.leaf("icon", icon)
        x.leaf("action", action)
        x.leaf("data", data.replace("{lang}", lang))
        x.close("button")
    x.close("buttons")


def scene_start(x, kind, title, header, footer, lang):
    x.open("scene")
    x.leaf("type", kind)
    x.open("header")
    x.leaf("title", title)
    buttons(x, header, lang)
    x.close("header")
    x.open("footer")
    buttons(x, footer, lang)
    x.close("footer")


def image(x, pic, caption, action=None, data=None, index=None):
    x.open("image")
    if data is not None:
        x.leaf("data", data)
    if action is not None:
        x.leaf("action", action)
    x.leaf("icon", g.photo(pic))
    if caption:
        x.leaf("description", caption)
    if index is not None:
        x.leaf("index", str(index))
    x.close("image")


def write(lang, name, x):
    path = os.path.join(DATA, lang, name + ".xml")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(x.text())


def main_document(lang, t):
    x = Xml()
    scene_start(x, "main", t["app"], g.MAIN_HEADER, g.MAIN_FOOTER, lang)
    x.open("body")
    x.open("tiles")
    for group in g.MAIN_TILES:
        x.open("tilegroup")
        for key, picture, action, data in group:
            x.open("tile")
            x.leaf("icon", g.tile_picture(picture))
            x.leaf("text", tile_caption(t["tiles"][key]), raw=True)
            x.leaf("action", action)
            x.leaf("data", data)
            x.close("tile")
        x.close("tilegroup")
    x.close("tiles")
    x.leaf("toast", t["toast"])
    x.close("body")
    x.close("scene")
    write(lang, "main", x)


def list_document(lang, t, name):
    _, banner, entries, footer = g.LISTS[name]
    title, captions = t["lists"][name]
    x = Xml()
    scene_start(x, "list", title, [g.BACK, g.HOME], footer, lang)
    x.open("body")
    x.leaf("image", g.top_picture(banner))
    x.open("list")
    for key, picture, action, data in entries:
        x.open("listItem")
        x.leaf("image", g.list_picture(picture))
        x.leaf("text", captions[key])
        x.leaf("action", action)
        x.leaf("data", data)
        x.close("listItem")
    x.close("list")
    x.close("body")
    x.close("scene")
    write(lang, name, x)


def info_document(lang, t, name):
    _, gallery, footer = g.INFO[name]
    header_title, title, content = t["info"][name]
    x = Xml()
    scene_start(x, "info", header_title, [g.BACK, g.HOME], footer, lang)
    x.open("body")
    x.open("images")
    for pic in g.GALLERIES[gallery][1]:
        image(x, pic, t["captions"][pic], action="gallery", data=gallery)
    x.close("images")
    x.leaf("title", title)
    x.leaf("content", content)
    x.close("body")
    x.close("scene")
    write(lang, name, x)


def info_alt_document(lang, t, name):
    _, pictures, footer = g.INFO_ALT[name]
    title, paragraphs = t["infoAlt"][name]
    if len(paragraphs) != len(pictures):
        raise SystemExit(f"{lang}/{name}: {len(paragraphs)} paragraphs for {len(pictures)} pictures")
    x = Xml()
    scene_start(x, "infoAlt", title, [g.BACK, g.HOME], footer, lang)
    x.open("body")
    x.open("pList")
    for text, pic in zip(paragraphs, pictures):
        x.open("p")
        x.leaf("text", text)
        if pic:
            image(x, pic, t["captions"][pic])
        x.close("p")
    x.close("pList")
    x.close("body")
    x.close("scene")
    write(lang, name, x)


def info_final_document(lang, t, name):
    _, gallery, paragraphs, footer = g.INFO_FINAL[name]
    title, texts = t["infoFinal"][name]
    if len(texts) != len(paragraphs):
        raise SystemExit(f"{lang}/{name}: {len(texts)} paragraph texts for {len(paragraphs)} paragraphs")
    pictures = g.GALLERIES[gallery][1]
    x = Xml()
    scene_start(x, "infoFinal", title, [g.BACK, g.HOME], footer, lang)
    x.open("body")
    x.open("images")
    for pic in pictures:
        image(x, pic, t["captions"][pic], action="gallery", data=gallery)
    x.close("images")
    x.open("pList")
    for (pic, has_text, has_text1), (text, text1) in zip(paragraphs, texts):
        if bool(text) != has_text or bool(text1) != has_text1:
            raise SystemExit(f"{lang}/{name}: paragraph texts do not match the layout in guide.py")
        x.open("p")
        if text:
            x.leaf("text", text)
        if pic:
            # The picture opens the gallery at its own place among the gallery's pictures.
            image(x, pic, t["captions"][pic], action="gallery", data=gallery, index=pictures.index(pic))
        if text1:
            x.leaf("text1", text1)
        x.close("p")
    x.close("pList")
    x.close("body")
    x.close("scene")
    write(lang, name, x)


def gallery_document(lang, t, name):
    _, pictures = g.GALLERIES[name]
    x = Xml()
    scene_start(x, "gallery", t["galleries"][name], [g.BACK, g.HOME], g.GALLERY_FOOTER, lang)
    if name == "gallery-town":
        # The town map holds small lettering: allow a closer look than elsewhere.
        x.leaf("maxZoom", "10")
    else:
        x.leaf("maxZoom", "6")
    x.leaf("minZoom", "1")
    x.open("body")
    x.open("images")
    for pic in pictures:
        image(x, pic, t["captions"][pic])
    x.close("images")
    x.close("body")
    x.close("scene")
    write(lang, name, x)


def model_document(lang, t, name):
    _, m = g.MODELS[name]
    x = Xml()
    scene_start(x, "model", t["model-header"], [g.BACK, g.HOME], g.MODEL_FOOTER, lang)
    x.open("body")
    x.open("model")
    x.leaf("name", m["name"])
    x.leaf("scale", m["scale"])
    x.open("rotation")
    for axis, value in zip("xyz", m["rotation"]):
        x.leaf(axis, value)
    x.close("rotation")
    x.leaf("ymin", m["ymin"])
    x.leaf("ymax", m["ymax"])
    x.close("model")
    x.close("body")
    x.close("scene")
    write(lang, name, x)


def settings_document():
    x = Xml()
    x.open("settings")
    x.leaf("title", "Lipograd")
    x.open("theme")
    for name, rgba in THEME.items():
        x.open(name)
        for channel, value in zip("rgba", rgba):
            x.leaf(channel, str(value))
        x.close(name)
    x.close("theme")
    x.leaf("defaultLanguage", g.DEFAULT_LANGUAGE)
    x.close("settings")
    os.makedirs(DATA, exist_ok=True)
    with open(os.path.join(DATA, "settings.xml"), "w", encoding="utf-8", newline="\n") as f:
        f.write(x.text())


def main():
    for lang in g.LANGUAGES:
        for old in glob.glob(os.path.join(DATA, lang, "*.xml")):
            os.remove(old)
    settings_document()
    count = 1
    for lang in g.LANGUAGES:
        t = TEXTS[lang]
        main_document(lang, t)
        count += 1
        tables = [(g.LISTS, list_document), (g.INFO, info_document), (g.INFO_ALT, info_alt_document),
                  (g.INFO_FINAL, info_final_document), (g.GALLERIES, gallery_document), (g.MODELS, model_document)]
        for table, writer in tables:
            for name, entry in table.items():
                if lang in entry[0]:
                    writer(lang, t, name)
                    count += 1
    print(f"{count} documents in {DATA}")


if __name__ == "__main__":
    main()
