"""Small painting toolkit for the sample guide's pictures.

Everything is drawn with Pillow from shapes, gradients and seeded noise, so the
same run always gives the same files. Coordinates given to the helpers are in
pixels; scenes compute them from fractions of the picture size so that one
scene can be drawn as a thumbnail or as a 4000x3000 photo.
"""

import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

FONT_DIR = "/usr/share/fonts/truetype/dejavu/"


def font(size, bold=False, serif=False):
    name = ("DejaVuSerif" if serif else "DejaVuSans") + ("-Bold" if bold else "") + ".ttf"
    try:
        return ImageFont.truetype(FONT_DIR + name, max(6, int(size)))
    except OSError:
        # Without the DejaVu fonts the labels still render, only plainer.
        return ImageFont.load_default()


def mix(a, b, t):
    """Blend two colours; t=0 gives a, t=1 gives b."""
    t = max(0.0, min(1.0, t))
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(len(a)))


def shade(c, f):
    """Darken (f<1) or lighten (f>1) a colour, keeping alpha if present."""
    if f <= 1:
        rgb = tuple(int(v * f) for v in c[:3])
    else:
        rgb = tuple(int(v + (255 - v) * (f - 1)) for v in c[:3])
    return rgb + tuple(c[3:])


def gradient_strip(stops, n=512):
    """Colour list of n entries interpolated through (position, colour) stops."""
    stops = sorted(stops)
    out = []
    for i in range(n):
        t = i / (n - 1)
        for k in range(len(stops) - 1):
            t0, c0 = stops[k]
            t1, c1 = stops[k + 1]
            if t0 <= t <= t1:
                out.append(mix(c0, c1, (t - t0) / (t1 - t0) if t1 > t0 else 0))
                break
        else:
            out.append(stops[0][1] if t < stops[0][0] else stops[-1][1])
    return out


def vgradient(size, stops):
    w, h = size
    strip = Image.new("RGB", (1, 512))
    strip.putdata(gradient_strip(stops))
    return strip.resize((w, h), Image.BILINEAR)


def radial_mask(size, center, radius, inner=255, outer=0):
    """L mask falling smoothly from inner at center to outer at radius."""
    base = Image.radial_gradient("L")  # 0 in the middle, 255 in the corners (181 px away)
    # Distance 128 (the square's edge) is the radius; beyond it the mask is outer.
    lut = []
    for v in range(256):
        f = min(1.0, v * 181 / 255 / 128)
        k = (1 - f) ** 2
        lut.append(int(outer + (inner - outer) * k))
    d = max(2, int(radius * 2))
    blob = base.point(lut).resize((d, d), Image.BILINEAR)
    mask = Image.new("L", size, outer)
    mask.paste(blob, (int(center[0] - d / 2), int(center[1] - d / 2)))
    return mask


def glow(img, center, radius, colour, strength=1.0):
    """Soft light: blends colour around center, fading out at radius."""
    mask = radial_mask(img.size, center, radius)
    if strength != 1.0:
        mask = mask.point(lambda v: int(min(255, v * strength)))
    layer = Image.new("RGB", img.size, colour)
    img.paste(layer, (0, 0), mask)


def ridge(rng, x0, x1, y, amp, rough=0.55, levels=7):
    """Hill or mountain line by midpoint displacement; returns (x, y) points."""
    pts = [y + rng.uniform(-amp, amp) * 0.5, y + rng.uniform(-amp, amp) * 0.5]
    a = amp
    for _ in range(levels):
        nxt = []
        for i in range(len(pts) - 1):
            nxt.append(pts[i])
            nxt.append((pts[i] + pts[i + 1]) / 2 + rng.uniform(-a, a))
        nxt.append(pts[-1])
        pts = nxt
        a *= rough
    n = len(pts) - 1
    return [(x0 + (x1 - x0) * i / n, p) for i, p in enumerate(pts)]


def fill_below(draw, line, bottom, colour):
    pts = list(line) + [(line[-1][0], bottom), (line[0][0], bottom)]
    draw.polygon(pts, fill=colour)


def grain(img, rng, amount=10, blur=0.6):
    """Film grain from seeded noise, so the photos look less flat."""
    if amount <= 0:
        return img
    w, h = img.size
    noise = Image.frombytes("L", (w, h), rng.randbytes(w * h))
    if blur:
        noise = noise.filter(ImageFilter.GaussianBlur(blur))
    # Centre the noise on 128 and scale it to the wanted amplitude.
    lut = [max(0, min(255, int(128 + (v - 128) * amount / 64))) for v in range(256)]
    noise = noise.point(lut).convert("RGB")
    # Adding (noise - 128) as a signed offset.
    up = ImageChops.subtract(noise, Image.new("RGB", (w, h), (128,) * 3))
    down = ImageChops.subtract(Image.new("RGB", (w, h), (128,) * 3), noise)
    return ImageChops.subtract(ImageChops.add(img, up), down)


def vignette(img, strength=0.35):
    w, h = img.size
    mask = Image.radial_gradient("L").resize((w, h), Image.BILINEAR)
    # Only darken towards the corners: values under 128 stay untouched.
    mask = mask.point(lambda v: int(max(0, v - 150) * 255 / 105 * strength))
    dark = Image.new("RGB", (w, h), (0, 0, 0))
    img.paste(dark, (0, 0), mask)
    return img


def soften(img, radius):
    return img.filter(ImageFilter.GaussianBlur(radius)) if radius > 0 else img


def reflect(img, y_water, tint=(40, 70, 90), tint_amount=0.45, ripple=0.0, rng=None, fade=0.6):
    """Mirror everything above y_water into the water below it, with ripples."""
    w, h = img.size
    depth = h - y_water
    if depth <= 0:
        return img
    top = img.crop((0, max(0, y_water - depth), w, y_water)).transpose(Image.FLIP_TOP_BOTTOM)
    if top.size[1] < depth:
        pad = Image.new("RGB", (w, depth), tint)
        pad.paste(top, (0, 0))
        top = pad
    top = Image.blend(top, Image.new("RGB", top.size, tint), tint_amount)
    if ripple > 0:
        rng = rng or random.Random(1)
        rows = Image.new("RGB", top.size)
        band = max(1, h // 300)
        for y in range(0, depth, band):
            off = int(math.sin(y * 0.09 + rng.uniform(0, 0.6)) * ripple * (0.3 + y / depth))
            row = top.crop((0, y, w, min(depth, y + band)))
            rows.paste(row, (off, y))
            if off > 0:
                rows.paste(row.crop((0, 0, off, row.size[1])), (0, y))
            elif off < 0:
                rows.paste(row.crop((w + off, 0, w, row.size[1])), (w + off, y))
        top = rows
    top = top.filter(ImageFilter.GaussianBlur(max(1, h / 900)))
    mask = vgradient((w, depth), [(0, (int(255 * fade),) * 3), (1, (int(255 * fade * 0.35),) * 3)]).convert("L")
    img.paste(top, (0, y_water), mask)
    return img


def water_lines(draw, rng, x0, x1, y0, y1, colour, count, width=1):
    """Short horizontal glints on the water surface."""
    for _ in range(count):
        y = rng.uniform(y0, y1)
        t = (y - y0) / max(1, y1 - y0)
        length = rng.uniform(0.01, 0.05) * (x1 - x0) * (0.4 + t)
        x = rng.uniform(x0, x1 - length)
        draw.line([(x, y), (x + length, y)], fill=colour, width=max(1, int(width * (0.5 + t))))


def overlay(img):
    """A transparent layer of the picture's size and a drawer for it."""
    layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
    return layer, ImageDraw.Draw(layer)


def flatten(img, layer):
    base = img.convert("RGBA")
    base.alpha_composite(layer)
    return base.convert("RGB")


def arc_points(cx, cy, rx, ry, a0, a1, n=48):
    """Points on an ellipse from angle a0 to a1 (degrees, 0 = right, 90 = down)."""
    out = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        out.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return out


def text_centered(draw, xy, text, fnt, fill, anchor="mm", stroke=0, stroke_fill=None):
    draw.text(xy, text, font=fnt, fill=fill, anchor=anchor, stroke_width=stroke, stroke_fill=stroke_fill)


def ribbon(draw, points, width, fill):
    """A thick smooth band along a polyline, drawn as one polygon (wide lines leave gaps at joints)."""
    left, right = [], []
    for i, (x, y) in enumerate(points):
        x0, y0 = points[max(0, i - 1)]
        x1, y1 = points[min(len(points) - 1, i + 1)]
        dx, dy = x1 - x0, y1 - y0
        n = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / n * width / 2, dx / n * width / 2
        left.append((x + nx, y + ny))
        right.append((x - nx, y - ny))
    draw.polygon(left + list(reversed(right)), fill=fill)
