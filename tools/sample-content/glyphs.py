"""Flat glyphs for the bar icons and the tile pictures.

Each glyph draws into a square of side S with one colour and transparent
surroundings. Callers draw at four times the final size and scale down, which
gives clean anti-aliased edges.
"""

import math

from PIL import Image, ImageDraw


def _w(S, f):
    return max(1, int(S * f))


def speaker(d, S, c):
    d.polygon([(S * 0.16, S * 0.38), (S * 0.3, S * 0.38), (S * 0.5, S * 0.2), (S * 0.5, S * 0.8), (S * 0.3, S * 0.62),
               (S * 0.16, S * 0.62)], fill=c)


def audio(d, S, c):
    speaker(d, S, c)
    for r in (0.16, 0.28):
        d.arc([S * (0.52 - r), S * (0.5 - r), S * (0.52 + r), S * (0.5 + r)], -50, 50, fill=c, width=_w(S, 0.065))


def audio_stop(d, S, c):
    speaker(d, S, c)
    w = _w(S, 0.07)
    d.line([(S * 0.6, S * 0.36), (S * 0.86, S * 0.64)], fill=c, width=w)
    d.line([(S * 0.6, S * 0.64), (S * 0.86, S * 0.36)], fill=c, width=w)


def info(d, S, c):
    w = _w(S, 0.07)
    d.ellipse([S * 0.12, S * 0.12, S * 0.88, S * 0.88], outline=c, width=w)
    d.ellipse([S * 0.45, S * 0.25, S * 0.55, S * 0.35], fill=c)
    d.rounded_rectangle([S * 0.455, S * 0.42, S * 0.545, S * 0.74], radius=S * 0.03, fill=c)


def play(d, S, c):
    d.polygon([(S * 0.3, S * 0.18), (S * 0.82, S * 0.5), (S * 0.3, S * 0.82)], fill=c)


def pause(d, S, c):
    d.rounded_rectangle([S * 0.24, S * 0.18, S * 0.42, S * 0.82], radius=S * 0.04, fill=c)
    d.rounded_rectangle([S * 0.58, S * 0.18, S * 0.76, S * 0.82], radius=S * 0.04, fill=c)


def loading(d, S, c):
    """Twelve spokes fading round the circle; the player turns the picture."""
    for i in range(12):
        a = math.radians(i * 30 - 90)
        alpha = int(60 + 195 * i / 11)
        col = c[:3] + (alpha,)
        x0, y0 = S / 2 + math.cos(a) * S * 0.2, S / 2 + math.sin(a) * S * 0.2
        x1, y1 = S / 2 + math.cos(a) * S * 0.4, S / 2 + math.sin(a) * S * 0.4
        d.line([(x0, y0), (x1, y1)], fill=col, width=_w(S, 0.075))


def list_arrow(d, S, c):
    """Arrow pointing right; the app turns it round for the other direction."""
    w = _w(S, 0.1)
    d.line([(S * 0.18, S * 0.5), (S * 0.74, S * 0.5)], fill=c, width=w)
    d.polygon([(S * 0.52, S * 0.24), (S * 0.86, S * 0.5), (S * 0.52, S * 0.76)], fill=c)


def minus(d, S, c):
    d.rounded_rectangle([S * 0.18, S * 0.44, S * 0.82, S * 0.56], radius=S * 0.05, fill=c)


def plus(d, S, c):
    minus(d, S, c)
    d.rounded_rectangle([S * 0.44, S * 0.18, S * 0.56, S * 0.82], radius=S * 0.05, fill=c)


def close(d, S, c):
    """A cross of two rounded strokes."""
    w = _w(S, 0.11)
    for a, b in (((0.24, 0.24), (0.76, 0.76)), ((0.76, 0.24), (0.24, 0.76))):
        d.line([(S * a[0], S * a[1]), (S * b[0], S * b[1])], fill=c, width=w)
        for x, y in (a, b):
            d.ellipse([S * x - w / 2, S * y - w / 2, S * x + w / 2, S * y + w / 2], fill=c)


def reset(d, S, c):
    """Circular arrow running clockwise, its head at the upper right."""
    w = _w(S, 0.085)
    r = S * 0.3
    d.arc([S / 2 - r, S / 2 - r, S / 2 + r, S / 2 + r], 30, 292, fill=c, width=w)
    a = math.radians(292)
    px, py = S / 2 + math.cos(a) * r, S / 2 + math.sin(a) * r
    tx, ty = -math.sin(a), math.cos(a)  # direction of travel
    nx, ny = math.cos(a), math.sin(a)  # outwards
    L, B = S * 0.16, S * 0.14
    d.polygon([(px + tx * L, py + ty * L), (px + nx * B, py + ny * B), (px - nx * B, py - ny * B)], fill=c)


def back(d, S, c):
    w = _w(S, 0.1)
    d.line([(S * 0.6, S * 0.2), (S * 0.3, S * 0.5), (S * 0.6, S * 0.8)], fill=c, width=w, joint="curve")
    for x, y in ((S * 0.6, S * 0.2), (S * 0.3, S * 0.5), (S * 0.6, S * 0.8)):
        d.ellipse([x - w / 2, y - w / 2, x + w / 2, y + w / 2], fill=c)


def home(d, S, c):
    d.polygon([(S * 0.5, S * 0.14), (S * 0.88, S * 0.48), (S * 0.78, S * 0.48), (S * 0.78, S * 0.86), (S * 0.22, S * 0.86),
               (S * 0.22, S * 0.48), (S * 0.12, S * 0.48)], fill=c)
    d.rectangle([S * 0.43, S * 0.6, S * 0.57, S * 0.86], fill=(0, 0, 0, 0))


def language(d, S, c):
    w = _w(S, 0.055)
    d.ellipse([S * 0.14, S * 0.14, S * 0.86, S * 0.86], outline=c, width=w)
    d.ellipse([S * 0.33, S * 0.14, S * 0.67, S * 0.86], outline=c, width=w)
    d.line([(S * 0.5, S * 0.14), (S * 0.5, S * 0.86)], fill=c, width=w)
    d.line([(S * 0.14, S * 0.5), (S * 0.86, S * 0.5)], fill=c, width=w)
    d.arc([S * 0.2, S * 0.05, S * 0.8, S * 0.4], 20, 160, fill=c, width=w)
    d.arc([S * 0.2, S * 0.6, S * 0.8, S * 0.95], 200, 340, fill=c, width=w)


def map_(d, S, c):
    w = _w(S, 0.05)
    pts = [(S * 0.12, S * 0.24), (S * 0.38, S * 0.14), (S * 0.62, S * 0.24), (S * 0.88, S * 0.14), (S * 0.88, S * 0.76),
           (S * 0.62, S * 0.86), (S * 0.38, S * 0.76), (S * 0.12, S * 0.86)]
    d.polygon(pts, outline=c, width=w)
    d.line([(S * 0.38, S * 0.14), (S * 0.38, S * 0.76)], fill=c, width=w)
    d.line([(S * 0.62, S * 0.24), (S * 0.62, S * 0.86)], fill=c, width=w)
    d.polygon([(S * 0.12, S * 0.24), (S * 0.38, S * 0.14), (S * 0.38, S * 0.76), (S * 0.12, S * 0.86)], fill=c)
    d.polygon([(S * 0.62, S * 0.24), (S * 0.88, S * 0.14), (S * 0.88, S * 0.76), (S * 0.62, S * 0.86)], fill=c)


def video(d, S, c):
    d.rounded_rectangle([S * 0.1, S * 0.28, S * 0.66, S * 0.72], radius=S * 0.06, fill=c)
    d.polygon([(S * 0.7, S * 0.5), (S * 0.9, S * 0.3), (S * 0.9, S * 0.7)], fill=c)


def gallery(d, S, c):
    w = _w(S, 0.06)
    d.rounded_rectangle([S * 0.12, S * 0.2, S * 0.88, S * 0.8], radius=S * 0.05, outline=c, width=w)
    d.polygon([(S * 0.2, S * 0.72), (S * 0.42, S * 0.44), (S * 0.58, S * 0.62), (S * 0.66, S * 0.52), (S * 0.8, S * 0.72)],
              fill=c)
    d.ellipse([S * 0.62, S * 0.3, S * 0.74, S * 0.42], fill=c)


def cube(d, S, c):
    w = _w(S, 0.055)
    top = [(S * 0.5, S * 0.14), (S * 0.84, S * 0.32), (S * 0.5, S * 0.5), (S * 0.16, S * 0.32)]
    d.polygon(top, fill=c)
    d.line([(S * 0.16, S * 0.32), (S * 0.16, S * 0.7), (S * 0.5, S * 0.88), (S * 0.84, S * 0.7), (S * 0.84, S * 0.32)],
           fill=c, width=w, joint="curve")
    d.line([(S * 0.5, S * 0.5), (S * 0.5, S * 0.88)], fill=c, width=w)


def timeline(d, S, c):
    """Years on a line, the middle one enlarged above a marker: the snapping row of years."""
    d.line([(S * 0.04, S * 0.4), (S * 0.96, S * 0.4)], fill=c, width=_w(S, 0.08))
    for x, r in ((0.17, 0.11), (0.5, 0.2), (0.83, 0.11)):
        d.ellipse([S * (x - r), S * (0.4 - r), S * (x + r), S * (0.4 + r)], fill=c)
    d.polygon([(S * 0.5, S * 0.68), (S * 0.34, S * 0.92), (S * 0.66, S * 0.92)], fill=c)


# Tile glyphs: larger motifs of the town's sights.


def bridge(d, S, c):
    d.polygon([(S * 0.06, S * 0.62), (S * 0.5, S * 0.36), (S * 0.94, S * 0.62), (S * 0.94, S * 0.7), (S * 0.06, S * 0.7)],
              fill=c)
    d.pieslice([S * 0.26, S * 0.46, S * 0.74, S * 0.94], 180, 360, fill=(0, 0, 0, 0))
    for k in range(4):
        y = S * (0.76 + 0.05 * k)
        d.line([(S * (0.1 + 0.04 * k), y), (S * (0.9 - 0.04 * k), y)], fill=c, width=_w(S, 0.02))


def fortress(d, S, c):
    d.rectangle([S * 0.14, S * 0.42, S * 0.86, S * 0.84], fill=c)
    for k in range(7):
        if k % 2 == 0:
            d.rectangle([S * (0.14 + k * 0.103), S * 0.34, S * (0.14 + (k + 1) * 0.103), S * 0.42], fill=c)
    d.rectangle([S * 0.38, S * 0.18, S * 0.62, S * 0.42], fill=c)
    d.polygon([(S * 0.34, S * 0.2), (S * 0.5, S * 0.06), (S * 0.66, S * 0.2)], fill=c)
    d.rectangle([S * 0.43, S * 0.62, S * 0.57, S * 0.84], fill=(0, 0, 0, 0))
    d.pieslice([S * 0.43, S * 0.55, S * 0.57, S * 0.69], 180, 360, fill=(0, 0, 0, 0))


def church(d, S, c):
    d.rectangle([S * 0.16, S * 0.34, S * 0.4, S * 0.86], fill=c)
    d.polygon([(S * 0.13, S * 0.34), (S * 0.28, S * 0.14), (S * 0.43, S * 0.34)], fill=c)
    d.rectangle([S * 0.27, S * 0.02, S * 0.29, S * 0.14], fill=c)
    d.rectangle([S * 0.24, S * 0.05, S * 0.32, S * 0.07], fill=c)
    d.rectangle([S * 0.4, S * 0.52, S * 0.86, S * 0.86], fill=c)
    d.pieslice([S * 0.5, S * 0.34, S * 0.76, S * 0.6], 180, 360, fill=c)
    d.pieslice([S * 0.23, S * 0.42, S * 0.33, S * 0.52], 180, 360, fill=(0, 0, 0, 0))
    d.rectangle([S * 0.23, S * 0.47, S * 0.33, S * 0.58], fill=(0, 0, 0, 0))
    d.rectangle([S * 0.58, S * 0.68, S * 0.68, S * 0.86], fill=(0, 0, 0, 0))


def clock(d, S, c):
    d.rectangle([S * 0.3, S * 0.3, S * 0.7, S * 0.92], fill=c)
    d.polygon([(S * 0.24, S * 0.3), (S * 0.5, S * 0.04), (S * 0.76, S * 0.3)], fill=c)
    d.ellipse([S * 0.36, S * 0.36, S * 0.64, S * 0.64], fill=(0, 0, 0, 0))
    w = _w(S, 0.025)
    d.ellipse([S * 0.39, S * 0.39, S * 0.61, S * 0.61], outline=c, width=w)
    d.line([(S * 0.5, S * 0.5), (S * 0.5, S * 0.42)], fill=c, width=w)
    d.line([(S * 0.5, S * 0.5), (S * 0.56, S * 0.53)], fill=c, width=w)


def market(d, S, c):
    for k in range(6):
        col = c if k % 2 == 0 else c[:3] + (150,)
        d.polygon([(S * (0.1 + k * 0.133), S * 0.2), (S * (0.1 + (k + 1) * 0.133), S * 0.2),
                   (S * (0.08 + (k + 1) * 0.14), S * 0.4), (S * (0.08 + k * 0.14), S * 0.4)], fill=col)
        d.pieslice([S * (0.08 + k * 0.14), S * 0.33, S * (0.08 + (k + 1) * 0.14), S * 0.47], 0, 180, fill=col)
    d.rectangle([S * 0.12, S * 0.4, S * 0.16, S * 0.86], fill=c)
    d.rectangle([S * 0.84, S * 0.4, S * 0.88, S * 0.86], fill=c)
    d.rectangle([S * 0.12, S * 0.64, S * 0.88, S * 0.7], fill=c)
    for k in range(5):
        x = S * (0.22 + k * 0.14)
        d.ellipse([x - S * 0.06, S * 0.52, x + S * 0.06, S * 0.64], fill=c)


def museum(d, S, c):
    d.polygon([(S * 0.08, S * 0.32), (S * 0.5, S * 0.1), (S * 0.92, S * 0.32)], fill=c)
    d.rectangle([S * 0.1, S * 0.34, S * 0.9, S * 0.38], fill=c)
    for k in range(5):
        x = S * (0.18 + k * 0.16)
        d.rectangle([x - S * 0.04, S * 0.42, x + S * 0.04, S * 0.76], fill=c)
    d.rectangle([S * 0.08, S * 0.8, S * 0.92, S * 0.88], fill=c)


def park(d, S, c):
    for x, y, r in ((0.5, 0.34, 0.24), (0.32, 0.46, 0.16), (0.68, 0.46, 0.16)):
        d.ellipse([S * (x - r), S * (y - r), S * (x + r), S * (y + r)], fill=c)
    d.rectangle([S * 0.46, S * 0.5, S * 0.54, S * 0.84], fill=c)
    d.rounded_rectangle([S * 0.14, S * 0.84, S * 0.86, S * 0.9], radius=S * 0.02, fill=c)


def river(d, S, c):
    w = _w(S, 0.07)
    for k in range(3):
        y = S * (0.32 + k * 0.18)
        pts = [(S * (0.1 + 0.8 * i / 40), y + math.sin(i / 40 * math.tau * 2) * S * 0.05) for i in range(41)]
        d.line(pts, fill=c, width=w, joint="curve")


def festival(d, S, c):
    d.line([(S * 0.06, S * 0.2), (S * 0.5, S * 0.32), (S * 0.94, S * 0.2)], fill=c, width=_w(S, 0.02))
    for x in (0.2, 0.5, 0.8):
        y = 0.26 + (0.06 if x == 0.5 else 0.0)
        d.rounded_rectangle([S * (x - 0.09), S * (y + 0.04), S * (x + 0.09), S * (y + 0.3)], radius=S * 0.07, fill=c)
        d.rectangle([S * (x - 0.04), S * y, S * (x + 0.04), S * (y + 0.05)], fill=c)
    for i in range(10):
        a = math.radians(i * 36)
        d.line([(S * 0.5 + math.cos(a) * S * 0.06, S * 0.8 + math.sin(a) * S * 0.06),
                (S * 0.5 + math.cos(a) * S * 0.14, S * 0.8 + math.sin(a) * S * 0.14)], fill=c, width=_w(S, 0.025))


def food(d, S, c):
    w = _w(S, 0.05)
    d.ellipse([S * 0.26, S * 0.26, S * 0.74, S * 0.74], outline=c, width=w)
    d.ellipse([S * 0.36, S * 0.36, S * 0.64, S * 0.64], outline=c, width=_w(S, 0.025))
    d.rounded_rectangle([S * 0.1, S * 0.2, S * 0.14, S * 0.82], radius=S * 0.02, fill=c)
    for k in range(3):
        d.rectangle([S * (0.075 + k * 0.03), S * 0.2, S * (0.09 + k * 0.03), S * 0.36], fill=c)
    d.rounded_rectangle([S * 0.84, S * 0.2, S * 0.9, S * 0.82], radius=S * 0.02, fill=c)
    d.pieslice([S * 0.78, S * 0.16, S * 0.92, S * 0.56], 270, 90, fill=c)


def people(d, S, c):
    for x, y, r, body in ((0.34, 0.3, 0.11, 0.5), (0.66, 0.34, 0.1, 0.54)):
        d.ellipse([S * (x - r), S * (y - r), S * (x + r), S * (y + r)], fill=c)
        d.pieslice([S * (x - 0.2), S * body, S * (x + 0.2), S * (body + 0.5)], 180, 360, fill=c)
    d.rectangle([S * 0.1, S * 0.74, S * 0.9, S * 0.86], fill=c)


def history(d, S, c):
    d.rounded_rectangle([S * 0.2, S * 0.16, S * 0.8, S * 0.84], radius=S * 0.06, fill=c)
    d.ellipse([S * 0.14, S * 0.1, S * 0.34, S * 0.24], fill=c)
    d.ellipse([S * 0.66, S * 0.76, S * 0.86, S * 0.9], fill=c)
    for k in range(5):
        y = S * (0.3 + k * 0.1)
        d.line([(S * 0.3, y), (S * (0.7 - 0.06 * (k % 2)), y)], fill=(0, 0, 0, 0), width=_w(S, 0.03))


def walks(d, S, c):
    for x, y, flip in ((0.34, 0.64, 1), (0.6, 0.34, -1)):
        d.ellipse([S * (x - 0.09), S * (y - 0.16), S * (x + 0.09), S * (y + 0.1)], fill=c)
        d.ellipse([S * (x - 0.06), S * (y + 0.13), S * (x + 0.06), S * (y + 0.23)], fill=c)
        for k in range(4):
            tx = x - 0.075 + k * 0.05
            d.ellipse([S * (tx - 0.022), S * (y - 0.25), S * (tx + 0.022), S * (y - 0.19)], fill=c)


def sights(d, S, c):
    pts = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        r = 0.4 if i % 2 == 0 else 0.17
        pts.append((S * 0.5 + math.cos(a) * S * r, S * 0.53 + math.sin(a) * S * r))
    d.polygon(pts, fill=c)


GLYPHS = {
    "audio": audio, "audio-stop": audio_stop, "info": info, "play": play, "pause": pause, "loading": loading,
    "list-arrow": list_arrow, "close": close, "minus": minus, "plus": plus, "reset": reset, "back": back, "home": home,
    "language": language, "map": map_, "video": video, "gallery": gallery, "cube": cube, "timeline": timeline, "bridge": bridge,
    "fortress": fortress, "church": church, "clock": clock, "market": market, "museum": museum, "park": park,
    "river": river, "festival": festival, "food": food, "people": people, "history": history, "walks": walks,
    "sights": sights,
}


def render(name, size, colour, supersample=4):
    """The glyph alone on a transparent square, scaled down for smooth edges."""
    S = size * supersample
    img = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    GLYPHS[name](ImageDraw.Draw(img), S, colour)
    return img.resize((size, size), Image.LANCZOS)
