#!/usr/bin/python3
"""Checks the sample guide under content/ and the interface pictures under resources/.

    /usr/bin/python3 tools/sample-content/validate.py [--content DIR] [--resources DIR]

Every document must be well-formed UTF-8 XML and match its screen kind element
by element (names are case-sensitive; an element the app would silently skip
is reported here as a typo). Every action must lead somewhere real: a screen
action to a document that exists in that language or in the default one and
reads as the kind the action opens, a picture path to a picture, a model to a
model. Markup, theme contrast, the glTF model and the picture sizes are
checked too. Narration and video clips are listed, since they come later.
Exits 1 on any error.
"""

import argparse
import base64
import json
import os
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET
from collections import Counter, defaultdict

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))

PICTURE_EXTENSIONS = (".png", ".jpg", ".webp")
SOUND_EXTENSIONS = (".ogg", ".wav")
CLIP_EXTENSIONS = (".mp4", ".webm")
MODEL_EXTENSIONS = (".gltf", ".glb")
SCREEN_ACTIONS = ("main", "list", "info", "infoAlt", "infoFinal", "gallery", "model")

# ---------------------------------------------------------------- the format
# class -> element -> (type, record class). Types: text, int, float, byte,
# record, repeated (item class), wrapped (wrapper holding items of a class).

TEXT, INT, FLOAT, BYTE, RECORD, REPEATED, WRAPPED = "text", "int", "float", "byte", "record", "repeated", "wrapped"

SCHEMA = {
    "Header": {"title": (TEXT, None), "buttons": (WRAPPED, ("button", "Button"))},
    "Footer": {"buttons": (WRAPPED, ("button", "Button"))},
    "Button": {"icon": (TEXT, None), "action": (TEXT, None), "data": (TEXT, None)},
    "MainBody": {"tiles": (RECORD, "Tiles"), "toast": (TEXT, None)},
    "Tiles": {"tilegroup": (REPEATED, "TileGroup")},
    "TileGroup": {"tile": (REPEATED, "Tile")},
    "Tile": {"icon": (TEXT, None), "text": (TEXT, None), "action": (TEXT, None), "data": (TEXT, None)},
    "ListBody": {"image": (TEXT, None), "list": (RECORD, "List")},
    "List": {"listItem": (REPEATED, "ListItem")},
    "ListItem": {"image": (TEXT, None), "text": (TEXT, None), "action": (TEXT, None), "data": (TEXT, None)},
    "InfoBody": {"images": (RECORD, "Images"), "title": (TEXT, None), "content": (TEXT, None)},
    "Images": {"image": (REPEATED, "Image")},
    "Image": {"data": (TEXT, None), "action": (TEXT, None), "icon": (TEXT, None), "description": (TEXT, None),
              "index": (INT, None)},
    "InfoFinalBody": {"images": (RECORD, "Images"), "pList": (RECORD, "PList")},
    "InfoAltBody": {"pList": (RECORD, "PList")},
    "PList": {"p": (REPEATED, "P")},
    "P": {"text": (TEXT, None), "text1": (TEXT, None), "image": (RECORD, "Image")},
    "GalleryBody": {"images": (RECORD, "Images")},
    "ModelBody": {"model": (RECORD, "Model")},
    "Model": {"name": (TEXT, None), "scale": (FLOAT, None), "rotation": (RECORD, "Rotation"), "ymin": (FLOAT, None),
              "ymax": (FLOAT, None)},
    "Rotation": {"x": (FLOAT, None), "y": (FLOAT, None), "z": (FLOAT, None)},
    "Settings": {"title": (TEXT, None), "theme": (RECORD, "Theme"), "defaultLanguage": (TEXT, None)},
    "Theme": {c: (RECORD, "Colour") for c in ("foreground", "background", "text", "icon", "black", "transparent")},
    "Colour": {c: (BYTE, None) for c in "rgba"},
}
BODY = {"main": "MainBody", "list": "ListBody", "info": "InfoBody", "infoFinal": "InfoFinalBody",
        "infoAlt": "InfoAltBody", "gallery": "GalleryBody", "model": "ModelBody"}
for kind, body in BODY.items():
    scene = {"type": (TEXT, None), "header": (RECORD, "Header"), "footer": (RECORD, "Footer"),
             "body": (RECORD, body)}
    if kind == "gallery":
        scene["maxZoom"] = (FLOAT, None)
        scene["minZoom"] = (FLOAT, None)
    SCHEMA[kind + "Scene"] = scene

# Elements a screen uses without testing them: a document lacking one is malformed for it.
NEEDED = {
    "Scene": ("header", "footer", "body"), "Header": ("buttons",), "Footer": ("buttons",), "MainBody": ("tiles",),
    "ListBody": ("list",), "InfoBody": ("images",), "InfoAltBody": ("pList",), "GalleryBody": ("images",),
    "ModelBody": ("model",), "Model": ("name",), "Rotation": ("x", "y", "z"), "ListItem": ("text",),
    "Settings": ("theme", "defaultLanguage"), "Colour": ("r", "g", "b", "a"),
}

INT_FORM = re.compile(r"\s*[+-]?[0-9]+\s*\Z")
FLOAT_FORM = re.compile(r"\s*([+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)([eE][+-]?[0-9]+)?|[+-]?INF|NaN)\s*\Z")
BYTE_FORM = re.compile(r"\s*\+?[0-9]+\s*\Z")


class Report:
    def __init__(self):
        self.errors = []
        self.notes = []

    def error(self, where, what):
        line = f"{where}: {what}"
        if line not in self.errors:
            self.errors.append(line)

    def note(self, what):
        if what not in self.notes:
            self.notes.append(what)


def check_record(elem, cls, where, rep):
    """Checks one element against its class; returns a plain nested dict of its values."""
    fields = SCHEMA[cls]
    out = {}
    for child in elem:
        if not isinstance(child.tag, str):
            continue  # comments and processing instructions
        name = child.tag
        if name not in fields:
            rep.error(where, f"<{elem.tag}> has no element <{name}> (the reader would skip it)")
            continue
        kind, sub = fields[name]
        path = f"{where}/{name}"
        if kind == TEXT:
            if len(child):
                rep.error(path, "a text element holds child elements")
            out[name] = child.text or ""
        elif kind in (INT, FLOAT, BYTE):
            text = child.text or ""
            form = {INT: INT_FORM, FLOAT: FLOAT_FORM, BYTE: BYTE_FORM}[kind]
            if not form.match(text):
                rep.error(path, f"{text!r} is not a {kind}")
            elif kind == INT and not -2 ** 31 <= int(text) < 2 ** 31:
                rep.error(path, f"{text} does not fit 32 bits")
            elif kind == BYTE and int(text) > 255:
                rep.error(path, f"{text} is not a byte")
            out[name] = text.strip()
        elif kind == RECORD:
            out[name] = check_record(child, sub, path, rep)
        elif kind == REPEATED:
            out.setdefault(name, []).append(check_record(child, sub, f"{path}[{len(out.get(name, []))}]", rep))
        elif kind == WRAPPED:
            item, item_cls = sub
            items = []
            for k, grandchild in enumerate(c for c in child if isinstance(c.tag, str)):
                if grandchild.tag != item:
                    rep.error(path, f"<{grandchild.tag}> inside <{name}> is not a <{item}> (skipped by the reader)")
                    continue
                items.append(check_record(grandchild, item_cls, f"{path}/{item}[{k}]", rep))
            out[name] = items
    for name, (kind, _) in fields.items():
        if kind == REPEATED:
            out.setdefault(name, [])
    base = "Scene" if cls.endswith("Scene") else cls
    for name in NEEDED.get(base, ()):
        if name not in out:
            rep.error(where, f"<{elem.tag}> lacks <{name}>, which the screen needs")
    return out


# ---------------------------------------------------------------- files


class Store:
    """Finds resources by path without extension, the author's content over the app's own."""

    def __init__(self, roots):
        self.roots = roots

    def find(self, path, extensions):
        if not path or path.startswith("/") or ".." in path.split("/"):
            return None
        for root in self.roots:
            for ext in extensions:
                candidate = os.path.join(root, path + ext)
                if os.path.isfile(candidate):
                    return candidate
        return None


def load_documents(content, rep):
    docs = {}  # (lang, name) -> root element
    raw = {}
    data = os.path.join(content, "data")
    for lang in sorted(os.listdir(data)):
        folder = os.path.join(data, lang)
        if not os.path.isdir(folder):
            continue
        for fname in sorted(os.listdir(folder)):
            if not fname.endswith(".xml"):
                continue
            path = os.path.join(folder, fname)
            where = os.path.relpath(path, content)
            with open(path, "rb") as f:
                blob = f.read()
            if blob.startswith(b"\xef\xbb\xbf"):
                rep.error(where, "starts with a byte order mark")
            try:
                blob.decode("utf-8")
            except UnicodeDecodeError as e:
                rep.error(where, f"not UTF-8: {e}")
                continue
            try:
                root = ET.fromstring(blob)
            except ET.ParseError as e:
                rep.error(where, f"not well-formed: {e}")
                continue
            docs[(lang, fname[:-4])] = root
            raw[(lang, fname[:-4])] = blob
    return docs, raw


def xmllint(paths, rep):
    if not os.path.exists("/usr/bin/xmllint"):
        rep.note("xmllint not installed; well-formedness checked with Python's expat only")
        return
    result = subprocess.run(["/usr/bin/xmllint", "--noout", *paths], capture_output=True, text=True)
    if result.returncode != 0:
        rep.error("xmllint", result.stderr.strip())


# ---------------------------------------------------------------- colours


def luminance(rgb):
    def lin(c):
        c = c / 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (lin(c) for c in rgb[:3])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def hex_colour(h):
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


# ---------------------------------------------------------------- markup

MARKUP_TAG = re.compile(r"\[(/?)(b|i|B|I|size=[0-9]+|size|color=#[A-Fa-f0-9]+|color)\]")


def check_markup(text, where, rep, background):
    """Converted texts: tags balanced, one size and one colour span at most, no stray brackets."""
    if not text:
        return
    stack = []
    for m in MARKUP_TAG.finditer(text):
        closing, tag = m.group(1) == "/", m.group(2)
        name = tag.split("=")[0].lower()
        if not closing:
            stack.append(name)
        elif not stack or stack[-1] != name:
            rep.error(where, f"markup [/{tag}] closes nothing open")
        else:
            stack.pop()
    if stack:
        rep.error(where, f"markup left open: {stack}")
    stray = MARKUP_TAG.sub("", text)
    if "[" in stray or "]" in stray:
        rep.error(where, "square brackets outside markup tags (the size and colour steps would turn them)")
    # The converter turns everything between the first opening and last closing tag
    # into one span, so more than one span per text would swallow the text between.
    for name in ("size", "color"):
        if len(re.findall(r"\[" + name + "=", text)) > 1:
            rep.error(where, f"more than one [{name}=...] span in one text")
    for h in re.findall(r"\[color=#([A-Fa-f0-9]+)\]", text):
        if len(h) != 6:
            rep.error(where, f"colour #{h} is not six hexadecimal digits")
        elif contrast(hex_colour(h), background) < 4.5:
            rep.error(where, f"colour #{h} has contrast {contrast(hex_colour(h), background):.2f} on the background")


# ---------------------------------------------------------------- glTF


def check_gltf(path, rep):
    where = os.path.basename(path)
    try:
        with open(path, encoding="utf-8") as f:
            doc = json.load(f)
    except (OSError, ValueError) as e:
        rep.error(where, f"unreadable: {e}")
        return None
    if doc.get("asset", {}).get("version") != "2.0":
        rep.error(where, "asset.version is not 2.0")
    buffers = []
    for b in doc.get("buffers", []):
        uri = b.get("uri", "")
        if not uri.startswith("data:application/octet-stream;base64,"):
            rep.error(where, "buffer is not embedded as base64")
            return None
        data = base64.b64decode(uri.split(",", 1)[1])
        if len(data) != b["byteLength"]:
            rep.error(where, "buffer byteLength does not match its data")
        buffers.append(data)

    def read(index):
        a = doc["accessors"][index]
        v = doc["bufferViews"][a["bufferView"]]
        buf = buffers[v["buffer"]]
        off = v.get("byteOffset", 0) + a.get("byteOffset", 0)
        width = {"SCALAR": 1, "VEC3": 3}[a["type"]]
        fmt = {5126: "f", 5123: "H", 5125: "I"}[a["componentType"]]
        size = struct.calcsize(fmt) * width
        if off + size * a["count"] > v.get("byteOffset", 0) + v["byteLength"] or off % struct.calcsize(fmt):
            rep.error(where, f"accessor {index} overruns or misaligns its buffer view")
            return []
        return [struct.unpack_from("<" + fmt * width, buf, off + size * k) for k in range(a["count"])]

    triangles = 0
    lo, hi = [1e9] * 3, [-1e9] * 3
    for mesh in doc.get("meshes", []):
        for prim in mesh["primitives"]:
            pos = read(prim["attributes"]["POSITION"])
            nor = read(prim["attributes"]["NORMAL"])
            idx = [i[0] for i in read(prim["indices"])]
            acc = doc["accessors"][prim["attributes"]["POSITION"]]
            for axis in range(3):
                vals = [p[axis] for p in pos]
                if abs(min(vals) - acc["min"][axis]) > 1e-4 or abs(max(vals) - acc["max"][axis]) > 1e-4:
                    rep.error(where, "POSITION min/max do not match the data")
                lo[axis] = min(lo[axis], min(vals))
                hi[axis] = max(hi[axis], max(vals))
            if "material" in prim and prim["material"] >= len(doc.get("materials", [])):
                rep.error(where, "primitive names a missing material")
            if any(i >= len(pos) for i in idx) or len(idx) % 3:
                rep.error(where, "indices out of range or not whole triangles")
                continue
            for k in range(0, len(idx), 3):
                a, b, c = (pos[idx[k + j]] for j in range(3))
                e1 = [b[i] - a[i] for i in range(3)]
                e2 = [c[i] - a[i] for i in range(3)]
                n = (e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0])
                if sum(n[i] * nor[idx[k]][i] for i in range(3)) <= 0:
                    rep.error(where, "a triangle is wound against its normal")
                    break
            triangles += len(idx) // 3
    return {"triangles": triangles, "materials": len(doc.get("materials", [])),
            "size": [round(hi[i] - lo[i], 2) for i in range(3)]}


# ---------------------------------------------------------------- the guide


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", default=os.path.join(REPO, "content"))
    parser.add_argument("--resources", default=os.path.join(REPO, "resources"))
    args = parser.parse_args(argv)
    rep = Report()
    store = Store([args.content, args.resources])
    docs, raw = load_documents(args.content, rep)
    xmllint([os.path.join(args.content, "data", lang, name + ".xml") for lang, name in docs]
            + [os.path.join(args.content, "data", "settings.xml")], rep)

    # Settings and theme.
    settings_path = os.path.join(args.content, "data", "settings.xml")
    default_lang = "rs"
    theme = {}
    try:
        sroot = ET.parse(settings_path).getroot()
        if sroot.tag != "settings":
            rep.error("data/settings.xml", "root is not <settings>")
        s = check_record(sroot, "Settings", "data/settings.xml", rep)
        default_lang = s.get("defaultLanguage", "rs")
        for name, c in s.get("theme", {}).items():
            theme[name] = tuple(int(c.get(k, 0)) for k in "rgba")
    except (OSError, ET.ParseError) as e:
        rep.error("data/settings.xml", f"unreadable: {e}")
    languages = sorted({lang for lang, _ in docs})
    if default_lang not in languages:
        rep.error("data/settings.xml", f"default language {default_lang!r} has no folder")
    background = theme.get("background", (255, 255, 255, 255))
    pairs = [("text", "background", 4.5), ("icon", "foreground", 4.5), ("black", "background", 3.0)]
    for fg, bg, need in pairs:
        if fg in theme and bg in theme:
            ratio = contrast(theme[fg], theme[bg])
            rep.note(f"theme contrast {fg} on {bg}: {ratio:.2f}:1")
            if ratio < need:
                rep.error("data/settings.xml", f"{fg} on {bg} has contrast {ratio:.2f}, below {need}")
    for name in ("foreground", "background", "text", "icon", "black"):
        if theme.get(name, (0, 0, 0, 0))[3] != 255:
            rep.error("data/settings.xml", f"theme colour {name} is not opaque")

    for (lang, name), root in docs.items():
        if root.tag != "scene":
            rep.error(f"data/{lang}/{name}.xml", f"root is <{root.tag}>, not <scene>")

    def resolve(lang, name):
        """The document the loader would read: this language's, else the default language's, else rs."""
        if (lang, name) in docs:
            return lang
        for fallback in (default_lang, "rs"):
            if (fallback, name) in docs:
                return fallback
        return None

    # Which kinds each document is opened as: main always as "main", the rest by the actions naming them.
    opened_as = defaultdict(set)
    for lang in languages:
        if (lang, "main") in docs:
            opened_as[(lang, "main")].add("main")
    parsed = {}
    fallbacks = set()
    sounds, clips, web_videos = set(), set(), set()
    pictures_used = set()
    reached = defaultdict(set)

    def parse_as(lang, name, kind):
        key = (lang, name, kind)
        if key not in parsed:
            parsed[key] = check_record(docs[(lang, name)], kind + "Scene", f"data/{lang}/{name}.xml ({kind})", rep)
        return parsed[key]

    def picture(path, where, allow_empty=False):
        if not path:
            if not allow_empty:
                rep.error(where, "empty picture path")
            return
        pictures_used.add(path)
        if not store.find(path, PICTURE_EXTENSIONS):
            rep.error(where, f"no picture {path!r}")

    def follow(lang, action, data, where, queue):
        if action in SCREEN_ACTIONS:
            target = resolve(lang, data)
            if target is None:
                rep.error(where, f"{action} {data!r}: no such document in {lang} or {default_lang}")
                return
            if target != lang:
                fallbacks.add((lang, data))
            queue.append((target, data, action, lang))
        elif action == "back":
            if data:
                rep.error(where, f"back with data {data!r}")
        elif action == "none":
            pass
        elif action == "audio":
            if not data.startswith("Sounds/"):
                rep.error(where, f"audio data {data!r} is not under Sounds/")
            sounds.add(data)
        elif action == "video":
            if data.startswith("https://"):
                rep.error(where, f"video {data!r}: only addresses with http:// are played as web videos")
            elif data.startswith("http://"):
                web_videos.add(data)
            elif data.startswith("Clips/"):
                clips.add(data)
            else:
                rep.error(where, f"video data {data!r} is neither a clip path nor a web address")
        elif action == "language":
            if data not in languages:
                rep.error(where, f"language {data!r} has no folder")
        elif action == "url":
            if not re.match(r"https?://", data):
                rep.error(where, f"url {data!r} is not a web address")
        elif action == "":
            rep.error(where, "empty action")
        elif store.find("stages/" + action, (".stage",)):
            # A stage of its own (such as "timeline"): its loader reads the document, builds no screen.
            if resolve(lang, data) is None:
                rep.error(where, f"{action} {data!r}: no such document in {lang} or {default_lang}")
        else:
            rep.error(where, f"action {action!r} opens no screen of this guide")

    # Walk the navigation graph from each language's main screen.
    for start_lang in languages:
        queue = [(start_lang, "main", "main", start_lang)]
        seen = set()
        while queue:
            lang, name, kind, view_lang = queue.pop()
            if (lang, name, kind, view_lang) in seen:
                continue
            seen.add((lang, name, kind, view_lang))
            # After a fallback the loader stores the fallback language, so the walk goes on in it.
            view_lang = lang
            reached[start_lang].add((lang, name))
            opened_as[(lang, name)].add(kind)
            d = parse_as(lang, name, kind)
            where = f"data/{lang}/{name}.xml"
            doc_type = d.get("type")
            if doc_type != kind:
                rep.error(where, f"<type> says {doc_type!r} but it is opened as {kind!r}")
            header = d.get("header", {})
            hb = header.get("buttons", [])
            if len(hb) != 2:
                rep.error(where, f"header has {len(hb)} buttons; the bar has 2 slots")
            if not header.get("title"):
                rep.error(where, "header has no title")
            for k, b in enumerate(hb):
                if b.get("action"):
                    picture(b.get("icon", ""), f"{where} header button {k}")
                    follow(view_lang, b["action"], b.get("data", ""), f"{where} header button {k}", queue)
            fb = d.get("footer", {}).get("buttons", [])
            if len(fb) > 5:
                rep.error(where, f"footer has {len(fb)} buttons; the bar has 5 slots")
            for k, b in enumerate(fb):
                picture(b.get("icon", ""), f"{where} footer button {k}")
                if not b.get("action"):
                    rep.error(where, f"footer button {k} has no action and would be hidden")
                elif kind not in ("gallery", "model"):
                    follow(view_lang, b["action"], b.get("data", ""), f"{where} footer button {k}", queue)
            names = [os.path.basename(b.get("icon", "")) for b in fb]
            if kind == "gallery":
                if names[:1] != ["ListArrow"] or Counter(names) != Counter(["ListArrow", "ListArrow", "Minus", "Plus"]):
                    rep.error(where, f"gallery footer {names}: needs ListArrow first, a second ListArrow, Minus, Plus")
            if kind == "model":
                if names[:1] != ["ListArrow"] or Counter(names) != Counter(
                        ["ListArrow", "ListArrow", "Minus", "Plus", "Reset"]):
                    rep.error(where, f"model footer {names}: needs ListArrow first, a second ListArrow, Minus, Plus, "
                                     "Reset")
            body = d.get("body", {})
            if kind == "main":
                groups = body.get("tiles", {}).get("tilegroup", [])
                for gi, group in enumerate(groups):
                    for ti, tile in enumerate(group["tile"]):
                        w = f"{where} tile {gi}.{ti}"
                        picture(tile.get("icon", ""), w)
                        if "~" in tile.get("text", ""):
                            rep.error(w, "tile captions are shown as stored: '~' would show as a tilde")
                        follow(view_lang, tile.get("action", ""), tile.get("data", ""), w, queue)
            elif kind == "list":
                picture(body.get("image", ""), f"{where} top picture", allow_empty=True)
                for k, item in enumerate(body.get("list", {}).get("listItem", [])):
                    w = f"{where} entry {k}"
                    picture(item.get("image", ""), w)
                    follow(view_lang, item.get("action", ""), item.get("data", ""), w, queue)
            elif kind in ("info", "infoFinal"):
                images = body.get("images", {}).get("image", [])
                slider_galleries = set()
                for k, im in enumerate(images):
                    w = f"{where} slider picture {k}"
                    picture(im.get("icon", ""), w)
                    follow(view_lang, im.get("action", ""), im.get("data", ""), w, queue)
                    if im.get("action") == "gallery":
                        slider_galleries.add(im.get("data"))
                for gname in slider_galleries:
                    glang = resolve(view_lang, gname)
                    if glang:
                        gd = parse_as(glang, gname, "gallery")
                        gpics = [i.get("icon") for i in gd.get("body", {}).get("images", {}).get("image", [])]
                        spics = [i.get("icon") for i in images]
                        if gpics != spics:
                            rep.error(where, f"slider pictures differ from those of {gname}; the gallery would open "
                                             "at another picture than the one tapped")
                if kind == "info":
                    check_markup(body.get("content", ""), f"{where} content", rep, background)
                    if "[" in (body.get("title") or ""):
                        rep.error(where, "the title is shown as stored: markup would show")
                else:
                    for k, p in enumerate(body.get("pList", {}).get("p", [])):
                        w = f"{where} paragraph {k}"
                        check_markup(p.get("text", ""), w + " text", rep, background)
                        check_markup(p.get("text1", ""), w + " text1", rep, background)
                        im = p.get("image")
                        if im and im.get("icon"):
                            picture(im["icon"], w)
                            follow(view_lang, im.get("action", ""), im.get("data", ""), w, queue)
                            if im.get("action") == "gallery":
                                if "index" not in im:
                                    rep.error(w, "a paragraph picture opening the gallery needs an index")
                                else:
                                    glang = resolve(view_lang, im.get("data", ""))
                                    if glang:
                                        gd = parse_as(glang, im["data"], "gallery")
                                        gpics = [i.get("icon") for i in gd["body"]["images"]["image"]]
                                        i = int(im["index"])
                                        if not 0 <= i < len(gpics):
                                            rep.error(w, f"index {i} is outside the gallery's {len(gpics)} pictures")
                                        elif gpics[i] != im["icon"]:
                                            rep.error(w, f"index {i} opens {gpics[i]}, not this picture")
            elif kind == "infoAlt":
                for k, p in enumerate(body.get("pList", {}).get("p", [])):
                    w = f"{where} paragraph {k}"
                    if re.search(r"\[/?(b|i|size|color)", p.get("text", "")):
                        rep.error(w, "paragraph page texts are shown as stored: markup would show")
                    if p.get("text1"):
                        rep.error(w, "text1 is not shown on a paragraph page")
                    im = p.get("image")
                    if im and im.get("icon"):
                        picture(im["icon"], w)
            elif kind == "gallery":
                images = body.get("images", {}).get("image", [])
                if not images:
                    rep.error(where, "gallery without pictures")
                for k, im in enumerate(images):
                    picture(im.get("icon", ""), f"{where} picture {k}")
                    if not im.get("description"):
                        rep.error(where, f"picture {k} has no description")
                lo_zoom = float(d.get("minZoom", 1))
                hi_zoom = float(d.get("maxZoom", 8))
                if not 0 < lo_zoom <= hi_zoom:
                    rep.error(where, "minZoom must be positive and not above maxZoom")
            elif kind == "model":
                m = body.get("model", {})
                path = store.find(m.get("name", ""), MODEL_EXTENSIONS)
                if not path:
                    rep.error(where, f"no model {m.get('name')!r}")
                elif path.endswith(".gltf"):
                    info = check_gltf(path, rep)
                    if info:
                        rep.note(f"model {m['name']}: {info['triangles']} triangles, {info['materials']} materials, "
                                 f"{info['size']} m")
                if "ymin" in m and "ymax" in m and float(m["ymin"]) > float(m["ymax"]):
                    rep.error(where, "ymin above ymax")

    # Every document must be reachable and every kind it is read as must fit.
    all_reached = set().union(*reached.values()) if reached else set()
    for key in docs:
        if key not in all_reached:
            rep.error(f"data/{key[0]}/{key[1]}.xml", "no screen leads here")
    for lang in languages:
        if lang == default_lang:
            continue
        only_default = [n for (dl, n) in fallbacks if dl == lang]
        if not only_default:
            rep.note(f"{lang}: no document falls back to {default_lang}")

    # What the sample guide promises, per language.
    for lang in languages:
        kinds = Counter()
        for (dl, name), ks in opened_as.items():
            if dl == lang:
                for k in ks:
                    kinds[k] += 1
        main = parsed.get((lang, "main", "main"), {})
        groups = main.get("body", {}).get("tiles", {}).get("tilegroup", [])
        tiles = sum(len(g_["tile"]) for g_ in groups)
        big = 0
        for (dl, name, k), d in parsed.items():
            if dl == lang and k == "gallery":
                big = max(big, len(d["body"]["images"]["image"]))
        rep.note(f"{lang}: {tiles} tiles in {len(groups)} groups; documents by kind {dict(sorted(kinds.items()))}; "
                 f"largest gallery {big} pictures")
        if tiles < 8 or len(groups) < 3:
            rep.error(f"data/{lang}/main.xml", "fewer than 8 tiles or 3 groups")
        if big < 12:
            rep.error(lang, "no gallery of 12 pictures or more")
    for lang, name in sorted(fallbacks):
        rep.note(f"fallback: {lang} opens {name!r} from {default_lang}")

    # Language texts: diacritics and umlauts really there.
    def all_text(lang):
        return "".join(raw[k].decode("utf-8") for k in raw if k[0] == lang)
    if "rs" in languages and not set("čćšžđ") <= set(all_text("rs")):
        rep.error("rs", "Serbian texts lack some of č ć š ž đ")
    if "de" in languages and not set("äöüß") <= set(all_text("de")):
        rep.error("de", "German texts lack umlauts or ß")

    # Pictures: sizes, kinds, budget.
    sizes = Counter()
    try:
        from PIL import Image
    except ImportError:
        Image = None
        rep.note("Pillow missing: picture sizes not checked")
    if Image:
        for path in sorted(pictures_used):
            f = store.find(path, PICTURE_EXTENSIONS)
            if not f:
                continue
            with Image.open(f) as im:
                sizes[(im.format, im.size)] += 1
                if path.startswith(("ui/", "icons/")) and (im.size != (128, 128) or im.mode != "RGBA"):
                    rep.error(path, f"interface icons are 128x128 RGBA, this is {im.size} {im.mode}")
        for ui in ("ui/Audio", "ui/AudioStop", "ui/Info", "ui/Play", "ui/Pause", "ui/loading", "icons/ListArrow",
                   "icons/Minus", "icons/Plus", "icons/Reset"):
            if not store.find(ui, (".png",)):
                rep.error(ui, "interface picture missing")
        for (fmt, size), n in sorted(sizes.items()):
            rep.note(f"pictures {fmt} {size[0]}x{size[1]}: {n}")
        if sizes[("JPEG", (4000, 3000))] < 3:
            rep.error("Pictures", "fewer than three 4000x3000 photos")
    # Pictures nobody shows only weigh the app down.
    used_files = {os.path.normpath(store.find(p, PICTURE_EXTENSIONS) or "") for p in pictures_used}
    for root in (args.content, args.resources):
        for dirpath, _, files in os.walk(root):
            for f in files:
                full = os.path.normpath(os.path.join(dirpath, f))
                if f.endswith(PICTURE_EXTENSIONS) and full not in used_files and "/ui/" not in full:
                    rep.error(os.path.relpath(full, REPO), "picture that no document shows")
    total = 0
    for root in (args.content, args.resources):
        for dirpath, _, files in os.walk(root):
            total += sum(os.path.getsize(os.path.join(dirpath, f)) for f in files)
    rep.note(f"content/ + resources/: {total / 1e6:.1f} MB")
    if total > 60e6:
        rep.error("size", f"{total / 1e6:.1f} MB is over the 60 MB budget")

    # Clips that come later.
    pending_sounds = sorted(s for s in sounds if not store.find(s, SOUND_EXTENSIONS))
    pending_clips = sorted(c for c in clips if not store.find(c, CLIP_EXTENSIONS))
    rep.note(f"narrations referenced: {len(sounds)}, not yet in the store: {len(pending_sounds)}")
    rep.note(f"clips referenced: {len(clips)}, not yet in the store: {len(pending_clips)}; web videos: "
             f"{sorted(web_videos)}")
    rep.note(f"documents: {len(docs)} in {languages}")

    for n in rep.notes:
        print(n)
    if rep.errors:
        print(f"\n{len(rep.errors)} errors:")
        for e in rep.errors:
            print("  " + e)
        return 1
    print("\nall checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
