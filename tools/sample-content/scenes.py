"""The scenes of Lipograd: each function draws one picture at any size.

A scene takes the width, the height and a seeded random generator and returns
an RGB image. Sizes only scale the drawing, so a thumbnail and a full photo of
the same scene show the same view.
"""

import math

from PIL import Image, ImageDraw, ImageFilter

import elements as el
from paint import (fill_below, flatten, font, glow, grain, mix, overlay, reflect,
                   ribbon, ridge, shade, soften, text_centered, vgradient, vignette, water_lines)

SKIES = {
    "day": [(0, (74, 128, 196)), (0.7, (160, 198, 228)), (1, (214, 228, 236))],
    "sunset": [(0, (52, 60, 120)), (0.45, (196, 110, 110)), (0.8, (242, 164, 96)), (1, (250, 206, 140))],
    "dusk": [(0, (28, 36, 84)), (0.55, (120, 90, 140)), (0.85, (222, 140, 118)), (1, (240, 184, 140))],
    "night": [(0, (8, 12, 32)), (0.7, (24, 34, 72)), (1, (52, 62, 104))],
    "winter": [(0, (150, 172, 200)), (1, (226, 232, 240))],
    "mist": [(0, (176, 186, 196)), (1, (226, 228, 226))],
}
LIGHT = {"day": 1.0, "sunset": 0.86, "dusk": 0.7, "night": 0.42, "winter": 0.97, "mist": 0.92}
HAZE = {"day": (186, 208, 222), "sunset": (236, 170, 130), "dusk": (180, 130, 150), "night": (40, 48, 84),
        "winter": (214, 222, 232), "mist": (214, 218, 220)}


def finish(img, rng, s, blur=0.7, noise=7, vig=0.35):
    img = soften(img, blur * s)
    img = grain(img, rng, noise)
    return vignette(img, vig)


def sky(W, H, mood, rng, horizon):
    img = vgradient((W, H), SKIES[mood])
    d = ImageDraw.Draw(img)
    if mood == "night":
        for _ in range(int(260 * W * H / 1.9e6) + 20):
            x, y = rng.uniform(0, W), rng.uniform(0, horizon * 0.9)
            r = rng.choice([0.6, 0.8, 1.0, 1.4]) * W / 1600
            d.ellipse([x - r, y - r, x + r, y + r], fill=mix((200, 210, 255), (255, 255, 255), rng.random()))
        glow(img, (W * 0.78, H * 0.16), W * 0.08, (190, 200, 230), 0.7)
        d.ellipse([W * 0.765, H * 0.14, W * 0.795, H * 0.14 + W * 0.03], fill=(240, 238, 220))
    elif mood in ("sunset", "dusk"):
        glow(img, (W * 0.62, horizon * 0.98), W * 0.3, (255, 214, 150), 0.9)
        r = W * 0.035
        d.ellipse([W * 0.62 - r, horizon * 0.9 - r, W * 0.62 + r, horizon * 0.9 + r], fill=(255, 232, 180))
    elif mood == "day":
        glow(img, (W * 0.2, H * 0.12), W * 0.25, (250, 248, 232), 0.6)
        clouds(img, rng, W, horizon * 0.7)
    elif mood == "winter":
        clouds(img, rng, W, horizon * 0.8, colour=(236, 240, 246))
    return img


def clouds(img, rng, W, ymax, colour=(250, 250, 252)):
    layer, d = overlay(img)
    for _ in range(5):
        cx = rng.uniform(0, W)
        cy = rng.uniform(ymax * 0.15, ymax)
        for _ in range(9):
            rx = W * rng.uniform(0.03, 0.08)
            ry = rx * rng.uniform(0.35, 0.55)
            x = cx + rng.uniform(-W * 0.08, W * 0.08)
            y = cy + rng.uniform(-ry * 0.4, ry * 0.4)
            d.ellipse([x - rx, y - ry, x + rx, y + ry], fill=colour + (150,))
    layer = layer.filter(ImageFilter.GaussianBlur(W / 160))
    img.paste(flatten(img, layer))


def hills(img, rng, W, H, mood, y, layers=3, green=(92, 128, 84)):
    d = ImageDraw.Draw(img)
    haze = HAZE[mood]
    light = LIGHT[mood]
    for i in range(layers):
        t = i / max(1, layers - 1)
        colour = mix(haze, shade(green, light), 0.35 + 0.55 * t)
        line = ridge(rng, -W * 0.05, W * 1.05, y + H * 0.05 * i, H * (0.09 - 0.02 * i), 0.55, 7)
        fill_below(d, line, H, colour)
    return img


def town_row(img, rng, W, ground, mood, hmin, hmax, x0=0.0, x1=1.0, wide=1.0):
    """A row of houses standing on ground; wide scales their widths for near views."""
    d = ImageDraw.Draw(img)
    x = W * x0
    while x < W * x1:
        w = W * rng.uniform(0.045, 0.08) * wide
        h = img.size[1] * rng.uniform(hmin, hmax)
        top = el.house(d, rng, x, ground, w, h, night=(mood == "night"), light=LIGHT[mood])
        if rng.random() < 0.4:
            el.chimney(d, x + w * 0.7, ground - h - (ground - h - top) * 0.4, w * 0.07, h * 0.2,
                       shade((150, 90, 70), LIGHT[mood]))
        x += w * rng.uniform(0.92, 1.05)


# ---------------------------------------------------------------- bridge


def old_bridge(W, H, rng, mood="day", snow=False):
    s = W / 1600
    horizon = H * 0.5
    img = sky(W, H, mood, rng, horizon)
    hills(img, rng, W, H, mood, H * 0.42, 3, green=(226, 232, 240) if snow else (92, 128, 84))
    d = ImageDraw.Draw(img)
    light = LIGHT[mood]
    water_y = int(H * 0.66)
    # Banks with houses and trees on both sides.
    bank_l = [(-10, H * 0.55), (W * 0.22, H * 0.57), (W * 0.3, water_y)]
    bank_r = [(W * 0.7, water_y), (W * 0.78, H * 0.56), (W + 10, H * 0.54)]
    ground_c = (236, 240, 246) if snow else shade((112, 134, 80), light)
    d.polygon(bank_l + [(W * 0.3, H), (-10, H)], fill=ground_c)
    d.polygon(bank_r + [(W + 10, H), (W * 0.7, H)], fill=ground_c)
    town_row(img, rng, W, H * 0.56, mood, 0.08, 0.14, -0.02, 0.2)
    town_row(img, rng, W, H * 0.555, mood, 0.07, 0.13, 0.8, 1.02)
    el.clock_tower(d, W * 0.9, H * 0.56, W * 0.035, H * 0.28, night=(mood == "night"), light=light)
    for x in (0.24, 0.27, 0.74, 0.77):
        el.tree(d, rng, W * x, H * 0.585, H * 0.08, light=light,
                leaf=(200, 208, 214) if snow else (70, 110, 60))
    # Water below everything else.
    water = vgradient((W, H - water_y), [(0, shade((70, 110, 130), light)), (1, shade((30, 56, 70), light))])
    img.paste(water, (0, water_y))
    d = ImageDraw.Draw(img)
    cx, wy, rx, ry = el.stone_bridge(d, W * 0.16, W * 0.84, H * 0.6, H * 0.09, water_y, 0.5,
                                     stone=(204, 190, 162), light=light, snow=snow)
    if mood == "night":
        for i in range(5):
            x = W * (0.26 + 0.12 * i)
            y = H * 0.6 - H * 0.09 * math.sin(math.pi * (x - W * 0.16) / (W * 0.68)) ** 1.4
            el.lamp_post(d, x, y - H * 0.01, H * 0.06, True)
            glow(img, (x, y - H * 0.075), W * 0.03, (255, 210, 140), 0.8)
    # Banks in front of the bridge ends.
    d.polygon([(-10, H * 0.62), (W * 0.2, water_y), (-10, water_y + H * 0.02)], fill=shade(ground_c, 0.9))
    img = reflect(img, water_y, tint=shade((50, 84, 104), light), ripple=6 * s, rng=rng)
    d = ImageDraw.Draw(img)
    water_lines(d, rng, 0, W, water_y + 4, H, shade((200, 220, 230), light), int(90 * s) + 10, 2 * s)
    if snow:
        snowfall(img, rng, W, H)
    return finish(img, rng, s)


def snowfall(img, rng, W, H):
    d = ImageDraw.Draw(img)
    for _ in range(int(900 * W * H / 1.9e6)):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        r = rng.uniform(0.8, 2.6) * W / 1600
        d.ellipse([x - r, y - r, x + r, y + r], fill=(250, 252, 255))


def bridge_arch(W, H, rng):
    """Close view of the arch stones with the mason's mark."""
    s = W / 1600
    img = vgradient((W, H), [(0, (176, 162, 136)), (1, (140, 128, 104))])
    d = ImageDraw.Draw(img)
    # Ashlar blocks.
    row_h = H / 9
    for r in range(10):
        off = (r % 2) * W * 0.07
        x = -off
        while x < W:
            bw = W * rng.uniform(0.1, 0.16)
            c = mix((206, 192, 164), (170, 154, 126), rng.random())
            d.rectangle([x + 3 * s, r * row_h + 3 * s, x + bw - 3 * s, (r + 1) * row_h - 3 * s], fill=c)
            x += bw
    # The arch curve cutting through.
    cx, cy = W * 0.5, H * 1.25
    for k, col in ((0.95, (110, 98, 80)), (0.78, (40, 50, 54))):
        d.pieslice([cx - W * 0.62 * k, cy - H * 1.05 * k, cx + W * 0.62 * k, cy + H * 1.05 * k], 180, 360, fill=col)
    for i in range(1, 19):
        a = math.radians(180 + 180 * i / 19)
        d.line([(cx + W * 0.62 * 0.78 * math.cos(a), cy + H * 1.05 * 0.78 * math.sin(a)),
                (cx + W * 0.62 * 0.95 * math.cos(a), cy + H * 1.05 * 0.95 * math.sin(a))], fill=(86, 76, 62),
               width=max(2, int(4 * s)))
    # Mason's mark: a carved star in a circle on the keystone.
    kx, ky, kr = cx, cy - H * 1.05 * 0.865, H * 0.05
    d.ellipse([kx - kr, ky - kr, kx + kr, ky + kr], outline=(96, 84, 66), width=max(2, int(5 * s)))
    star = [(kx + kr * 0.8 * math.cos(math.radians(-90 + 144 * i)), ky + kr * 0.8 * math.sin(math.radians(-90 + 144 * i)))
            for i in range(6)]
    d.line(star, fill=(96, 84, 66), width=max(2, int(4 * s)))
    # Moss and lichen patches.
    layer, ld = overlay(img)
    for _ in range(60):
        x, y = rng.uniform(0, W), rng.uniform(H * 0.2, H)
        r = W * rng.uniform(0.005, 0.03)
        ld.ellipse([x - r, y - r * 0.6, x + r, y + r * 0.6], fill=(90, 110, 60, 70))
    img = flatten(img, layer.filter(ImageFilter.GaussianBlur(3 * s)))
    glow(img, (W * 0.25, H * 0.2), W * 0.5, (255, 236, 200), 0.25)
    return finish(img, rng, s, noise=12)


# ---------------------------------------------------------------- fortress


def fortress(W, H, rng, mood="day", view="hill"):
    s = W / 1600
    horizon = H * 0.55
    img = sky(W, H, mood, rng, horizon)
    hills(img, rng, W, H, mood, H * 0.45, 2)
    d = ImageDraw.Draw(img)
    light = LIGHT[mood]
    stone = (186, 172, 146)
    if view == "hill":
        hill = ridge(rng, -W * 0.05, W * 1.05, H * 0.58, H * 0.04, 0.5, 6)
        hill = [(x, y - H * 0.2 * math.exp(-((x - W * 0.5) / (W * 0.28)) ** 2)) for x, y in hill]
        fill_below(d, hill, H, shade((96, 120, 70), light))
        top = H * 0.38
        el.crenellated_wall(d, W * 0.3, W * 0.7, top + H * 0.04, top + H * 0.16, stone, W * 0.018, light)
        for tx, tw, th in ((0.3, 0.06, 0.1), (0.5, 0.075, 0.16), (0.7, 0.06, 0.11)):
            el.fortress_tower(d, W * tx, top + H * 0.16 - H * th - H * 0.08, top + H * 0.17, W * tw, stone, light,
                              roof=(130, 60, 46) if tx == 0.5 else None)
        # Path winding up.
        path = [(W * 0.62, H), (W * 0.52, H * 0.86), (W * 0.6, H * 0.74), (W * 0.5, H * 0.62), (W * 0.53, H * 0.56)]
        d.line(path, fill=shade((200, 184, 150), light), width=int(14 * s), joint="curve")
        for i in range(18):
            x = rng.uniform(0.05, 0.95) * W
            y = H * rng.uniform(0.68, 0.95)
            if abs(x - W * 0.56) > W * 0.06:
                el.tree(d, rng, x, y, H * rng.uniform(0.05, 0.09), light=light)
        town_row(img, rng, W, H * 1.01, mood, 0.07, 0.11, -0.02, 0.3)
        town_row(img, rng, W, H * 1.01, mood, 0.07, 0.11, 0.78, 1.02)
    elif view == "gate":
        d.rectangle([0, H * 0.25, W, H], fill=shade(stone, light))
        for r in range(16):
            y = H * 0.25 + r * H * 0.75 / 16
            d.line([(0, y), (W, y)], fill=shade(stone, 0.85 * light), width=max(1, int(3 * s)))
            off = (r % 2) * W * 0.035
            for k in range(16):
                x = off + k * W * 0.07
                d.line([(x, y), (x, y + H * 0.75 / 16)], fill=shade(stone, 0.85 * light), width=max(1, int(3 * s)))
        el.crenellated_wall(d, 0, W, H * 0.25, H * 0.3, stone, W * 0.05, light)
        gx0, gx1 = W * 0.34, W * 0.66
        d.rectangle([gx0, H * 0.52, gx1, H], fill=(38, 34, 32))
        d.pieslice([gx0, H * 0.36, gx1, H * 0.68], 180, 360, fill=(38, 34, 32))
        # Light beyond the gate, the courtyard.
        inner = vgradient((int(gx1 - gx0 - 40 * s), int(H * 0.35)), [(0, (210, 220, 200)), (1, (130, 150, 100))])
        img.paste(inner, (int(gx0 + 20 * s), int(H * 0.65)))
        d = ImageDraw.Draw(img)
        # Portcullis.
        for k in range(9):
            x = gx0 + (gx1 - gx0) * (k + 0.5) / 9
            d.line([(x, H * 0.4), (x, H * 0.63)], fill=(70, 60, 50), width=max(2, int(7 * s)))
        for k in range(4):
            y = H * (0.44 + 0.05 * k)
            d.line([(gx0 + 10 * s, y), (gx1 - 10 * s, y)], fill=(70, 60, 50), width=max(2, int(7 * s)))
        # Voussoirs round the gate.
        for i in range(15):
            a = math.radians(180 + 180 * i / 14)
            d.line([(W / 2 + (gx1 - gx0) / 2 * math.cos(a), H * 0.52 + H * 0.16 * math.sin(a)),
                    (W / 2 + (gx1 - gx0) / 2 * 1.18 * math.cos(a), H * 0.52 + H * 0.16 * 1.18 * math.sin(a))],
                   fill=shade(stone, 0.7), width=max(2, int(4 * s)))
        # Coat of arms above the gate: a linden leaf on a shield.
        sx, sy = W * 0.5, H * 0.3
        d.polygon([(sx - W * 0.04, sy - H * 0.04), (sx + W * 0.04, sy - H * 0.04), (sx + W * 0.04, sy + H * 0.02),
                   (sx, sy + H * 0.06), (sx - W * 0.04, sy + H * 0.02)], fill=(150, 40, 40))
        leaf(d, sx, sy + H * 0.005, H * 0.035, (232, 196, 80))
        d.rectangle([0, H * 0.96, W, H], fill=shade((150, 136, 110), light))
    elif view == "walls":
        hill = [(x, y) for x, y in ridge(rng, -W * 0.05, W * 1.05, H * 0.7, H * 0.05, 0.5, 6)]
        fill_below(d, hill, H, shade((100, 124, 74), light))
        # Wall running diagonally away with towers.
        for i in range(6):
            t = i / 5
            x0 = W * (0.02 + 0.16 * i)
            x1 = x0 + W * 0.17
            top = H * (0.36 + 0.05 * t)
            el.crenellated_wall(d, x0, x1, top, H * 0.78, stone, W * 0.02 * (1 - 0.4 * t), light * (1 - 0.1 * t))
            if i % 2 == 0:
                el.fortress_tower(d, x0, top - H * 0.12 * (1 - t * 0.5), H * 0.8, W * 0.08 * (1 - 0.4 * t), stone,
                                  light)
        for i in range(10):
            el.tree(d, rng, W * rng.uniform(0, 1), H * rng.uniform(0.86, 1.02), H * 0.1, light=light)
    return finish(img, rng, s)


def leaf(d, x, y, r, colour):
    """A linden leaf: heart shape with a point."""
    pts = []
    for i in range(61):
        t = math.tau * i / 60
        px = 16 * math.sin(t) ** 3
        py = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((x + px * r / 17, y - py * r / 17))
    d.polygon(pts, fill=colour)
    d.line([(x, y - r * 0.55), (x, y + r * 1.05)], fill=shade(colour, 0.7), width=max(1, int(r / 10)))


def fortress_view(W, H, rng, mood="day"):
    """Looking down from the walls over the roofs, the river and the bridge."""
    s = W / 1600
    horizon = H * 0.34
    img = sky(W, H, mood, rng, horizon)
    hills(img, rng, W, H, mood, H * 0.3, 3)
    d = ImageDraw.Draw(img)
    light = LIGHT[mood]
    # Valley floor.
    d.rectangle([0, H * 0.42, W, H], fill=shade((120, 146, 92), light))
    # River winding across.
    river = [(x, H * 0.6 + H * 0.05 * math.sin(x / W * 5.5)) for x in range(0, W + 20, max(4, W // 200))]
    ribbon(d, river, H * 0.06, shade((92, 136, 160), light))
    # Rooftops filling the valley, smaller towards the back.
    for row in range(9):
        y = H * (0.46 + row * 0.055)
        scale = 0.5 + row * 0.12
        x = -rng.uniform(0, W * 0.05)
        while x < W:
            w = W * rng.uniform(0.03, 0.05) * scale
            h = H * rng.uniform(0.035, 0.05) * scale
            if abs(y - (H * 0.6 + H * 0.05 * math.sin(x / W * 5.5))) > H * 0.05:
                el.house(d, rng, x, y, w, h, light=light * (0.85 + 0.02 * row), floors=1)
            x += w * rng.uniform(1.0, 1.5)
    # Old bridge across the river at the middle.
    bx = W * 0.47
    by = H * 0.6 + H * 0.05 * math.sin(bx / W * 5.5)
    el.stone_bridge(d, bx - W * 0.06, bx + W * 0.06, by - H * 0.01, H * 0.015, by + H * 0.02, 0.5, light=light)
    el.church(d, W * 0.18, H * 0.66, W * 0.12, H * 0.22, light=light)
    el.clock_tower(d, W * 0.74, H * 0.72, W * 0.03, H * 0.26, light=light)
    # Wall merlons in the foreground.
    stone = (176, 162, 136)
    d.rectangle([0, H * 0.9, W, H], fill=shade(stone, light * 0.9))
    for k in range(9):
        d.rectangle([W * (k / 8.5), H * 0.82, W * (k / 8.5 + 0.05), H * 0.9], fill=shade(stone, light * 0.85))
    return finish(img, rng, s, noise=6)


# ---------------------------------------------------------------- church


def church_front(W, H, rng, mood="day", snow=False):
    s = W / 1600
    horizon = H * 0.7
    img = sky(W, H, mood, rng, horizon)
    d = ImageDraw.Draw(img)
    light = LIGHT[mood]
    ground = H * 0.86
    for i in range(7):
        x = W * (-0.02 + i * 0.17)
        if not (0.2 < i / 7 < 0.75):
            el.tree(d, rng, x, ground, H * 0.22, light=light, leaf=(210, 216, 222) if snow else (70, 110, 60))
    el.church(d, W * 0.22, ground, W * 0.58, H * 0.72, night=(mood == "night"), light=light)
    d.rectangle([0, ground, W, H], fill=(236, 240, 246) if snow else shade((170, 160, 140), light))
    # Paved square.
    for k in range(12):
        y = ground + (H - ground) * (k / 12) ** 1.4
        d.line([(0, y), (W, y)], fill=shade((150, 140, 124), light), width=max(1, int(2 * s)))
    for k in range(-10, 11):
        d.line([(W / 2 + k * W * 0.02, ground), (W / 2 + k * W * 0.12, H)], fill=shade((150, 140, 124), light),
               width=max(1, int(2 * s)))
    if snow:
        snowfall(img, rng, W, H)
    return finish(img, rng, s)


def church_bells(W, H, rng):
    s = W / 1600
    img = sky(W, H, "day", rng, H)
    d = ImageDraw.Draw(img)
    wall = (236, 226, 204)
    d.rectangle([W * 0.15, 0, W * 0.85, H], fill=wall)
    d.rectangle([W * 0.72, 0, W * 0.85, H], fill=shade(wall, 0.85))
    for k, (x, w) in enumerate(((0.3, 0.13), (0.56, 0.13))):
        cx = W * x + W * w / 2
        d.rectangle([W * x, H * 0.25, W * (x + w), H * 0.8], fill=(44, 40, 38))
        d.pieslice([W * x, H * 0.15, W * (x + w), H * 0.35], 180, 360, fill=(44, 40, 38))
        # Bell.
        bw = W * w * 0.38
        top = H * 0.34
        profile = [(cx - bw * 0.5, top), (cx + bw * 0.5, top), (cx + bw * 0.7, top + bw * 1.1),
                   (cx + bw * 1.05, top + bw * 1.6), (cx - bw * 1.05, top + bw * 1.6), (cx - bw * 0.7, top + bw * 1.1)]
        d.polygon(profile, fill=(176, 134, 60))
        d.polygon(profile[:2] + [(cx + bw * 0.2, top + bw * 1.55), (cx - bw * 0.3, top + bw * 1.55)],
                  fill=(206, 164, 84))
        d.line([(cx, H * 0.27), (cx, top)], fill=(60, 50, 40), width=max(2, int(8 * s)))
        d.ellipse([cx - bw * 0.15, top + bw * 1.55, cx + bw * 0.15, top + bw * 1.85], fill=(120, 90, 40))
    el.cross(d, W * 0.5, H * 0.14, H * 0.12, (214, 176, 84))
    return finish(img, rng, s)


def church_fresco(W, H, rng):
    """The painted vault: saints' halos and stars on deep blue, gold borders."""
    s = W / 1600
    img = vgradient((W, H), [(0, (28, 44, 96)), (1, (40, 64, 120))])
    d = ImageDraw.Draw(img)
    for _ in range(int(140 * W * H / 1.9e6) + 20):
        x, y = rng.uniform(0, W), rng.uniform(0, H * 0.45)
        r = W * 0.006
        d.polygon([(x, y - r * 2), (x + r * 0.5, y - r * 0.5), (x + r * 2, y), (x + r * 0.5, y + r * 0.5), (x, y + r * 2),
                   (x - r * 0.5, y + r * 0.5), (x - r * 2, y), (x - r * 0.5, y - r * 0.5)], fill=(226, 190, 96))
    # Row of arches, each with a figure.
    n = 5
    for i in range(n):
        x0 = W * (0.04 + i * 0.19)
        x1 = x0 + W * 0.16
        d.rectangle([x0, H * 0.55, x1, H * 0.96], fill=(176, 70, 52))
        d.pieslice([x0, H * 0.47, x1, H * 0.63], 180, 360, fill=(176, 70, 52))
        d.rectangle([x0, H * 0.55, x1, H * 0.96], outline=(214, 176, 84), width=max(2, int(6 * s)))
        cx = (x0 + x1) / 2
        d.ellipse([cx - W * 0.045, H * 0.53, cx + W * 0.045, H * 0.53 + W * 0.09], fill=(226, 186, 90))
        d.ellipse([cx - W * 0.028, H * 0.555, cx + W * 0.028, H * 0.555 + W * 0.056], fill=(214, 174, 136))
        d.polygon([(cx - W * 0.06, H * 0.96), (cx - W * 0.035, H * 0.66), (cx + W * 0.035, H * 0.66),
                   (cx + W * 0.06, H * 0.96)], fill=[(40, 90, 70), (120, 40, 60), (220, 210, 190), (60, 60, 120),
                                                     (150, 100, 40)][i])
    d.rectangle([0, H * 0.44, W, H * 0.46], fill=(214, 176, 84))
    d.rectangle([0, H * 0.97, W, H], fill=(214, 176, 84))
    # Age: faded patches.
    layer, ld = overlay(img)
    for _ in range(40):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        r = W * rng.uniform(0.02, 0.08)
        ld.ellipse([x - r, y - r * 0.7, x + r, y + r * 0.7], fill=(230, 220, 200, 28))
    img = flatten(img, layer.filter(ImageFilter.GaussianBlur(8 * s)))
    return finish(img, rng, s, noise=14, vig=0.5)


# ---------------------------------------------------------------- clock tower


def clock_tower_scene(W, H, rng, mood="day", close=False):
    s = W / 1600
    img = sky(W, H, mood, rng, H * 0.8)
    d = ImageDraw.Draw(img)
    light = LIGHT[mood]
    if close:
        el.clock_face(d, W * 0.5, H * 0.5, H * 0.36, face=(248, 242, 224), rim=(180, 140, 70))
        for ang in range(0, 360, 30):
            a = math.radians(ang)
            r = H * 0.3
            lab = ["XII", "I", "II", "III", "IIII", "V", "VI", "VII", "VIII", "IX", "X", "XI"][ang // 30]
            text_centered(d, (W * 0.5 + math.sin(a) * r * 0.82, H * 0.5 - math.cos(a) * r * 0.82), lab,
                          font(H * 0.035, serif=True), (40, 36, 34))
        text_centered(d, (W * 0.5, H * 0.66), "1789", font(H * 0.03, serif=True), (120, 96, 60))
        # Stone surround.
        frame = Image.new("RGB", (W, H), shade((214, 196, 160), light))
        mask = Image.new("L", (W, H), 255)
        ImageDraw.Draw(mask).ellipse([W * 0.5 - H * 0.42, H * 0.08, W * 0.5 + H * 0.42, H * 0.92], fill=0)
        img.paste(frame, (0, 0), mask)
        d = ImageDraw.Draw(img)
        for r in range(12):
            y = r * H / 12
            d.line([(0, y), (W, y)], fill=shade((190, 172, 138), light), width=max(1, int(3 * s)))
    else:
        ground = H * 0.92
        town_row(img, rng, W, ground, mood, 0.16, 0.24, -0.02, 0.34, wide=2.2)
        town_row(img, rng, W, ground, mood, 0.16, 0.22, 0.66, 1.02, wide=2.2)
        el.clock_tower(d, W * 0.5, ground, W * 0.13, H * 0.8, night=(mood == "night"), light=light)
        d.rectangle([0, ground, W, H], fill=shade((160, 150, 132), light))
        if mood == "night":
            glow(img, (W * 0.49, H * 0.28), W * 0.14, (255, 220, 150), 0.6)
            d = ImageDraw.Draw(img)
            for x in (0.3, 0.7):
                el.lamp_post(d, W * x, ground, H * 0.16, True)
                glow(img, (W * x, ground - H * 0.17), W * 0.05, (255, 210, 140), 0.8)
    return finish(img, rng, s)


# ---------------------------------------------------------------- park


def park(W, H, rng, view="alley", autumn=False):
    s = W / 1600
    mood = "day"
    img = sky(W, H, mood, rng, H * 0.5)
    d = ImageDraw.Draw(img)
    ground_c = (196, 170, 110) if autumn else (104, 146, 78)
    d.rectangle([0, H * 0.55, W, H], fill=ground_c)
    if view == "alley":
        vx = W * 0.5
        d.polygon([(vx - W * 0.01, H * 0.55), (vx + W * 0.01, H * 0.55), (W * 0.78, H), (W * 0.22, H)],
                  fill=(214, 196, 160))
        for k in range(10, 0, -1):
            t = k / 10
            y = H * 0.55 + (H * 0.5) * (1 - t) ** 1.6
            off = W * 0.02 + W * 0.42 * (1 - t) ** 1.6
            size = H * (0.1 + 0.45 * (1 - t) ** 1.6)
            for side in (-1, 1):
                el.tree(d, rng, vx + side * off, y, size, autumn=autumn)
        # Benches.
        for side in (-1, 1):
            bx = vx + side * W * 0.3
            d.rectangle([bx - W * 0.05, H * 0.82, bx + W * 0.05, H * 0.84], fill=(110, 76, 50))
            d.rectangle([bx - W * 0.05, H * 0.78, bx + W * 0.05, H * 0.795], fill=(110, 76, 50))
    elif view == "pond":
        pond_y = int(H * 0.62)
        for i in range(9):
            el.tree(d, rng, W * (i / 8), H * 0.6, H * rng.uniform(0.16, 0.24), autumn=autumn)
        el.willow(d, rng, W * 0.82, H * 0.66, H * 0.35)
        water = vgradient((W, H - pond_y), [(0, (110, 150, 160)), (1, (60, 96, 110))])
        img.paste(water, (0, pond_y))
        img = reflect(img, pond_y, tint=(70, 110, 120), ripple=3 * s, rng=rng)
        d = ImageDraw.Draw(img)
        d.polygon([(0, H * 0.9), (W * 0.3, H * 0.94), (W * 0.6, H), (0, H)], fill=(92, 132, 70))
        # Ducks.
        for i in range(4):
            x = W * (0.35 + 0.08 * i)
            y = H * (0.74 + 0.02 * (i % 2))
            r = W * 0.012
            d.ellipse([x - r * 1.6, y - r * 0.6, x + r * 1.6, y + r * 0.6], fill=(120, 96, 70))
            d.ellipse([x + r * 0.9, y - r * 1.6, x + r * 1.9, y - r * 0.4], fill=(40, 90, 60))
            d.polygon([(x + r * 1.9, y - r * 1.1), (x + r * 2.5, y - r * 0.9), (x + r * 1.9, y - r * 0.8)],
                      fill=(220, 160, 40))
        water_lines(d, rng, 0, W, pond_y + 4, H * 0.9, (210, 226, 230), int(50 * s) + 6, 2 * s)
    elif view == "bandstand":
        for i in range(8):
            el.tree(d, rng, W * (i / 7), H * 0.57, H * rng.uniform(0.2, 0.3), autumn=autumn)
        cx, base = W * 0.5, H * 0.8
        d.ellipse([cx - W * 0.3, base - H * 0.04, cx + W * 0.3, base + H * 0.06], fill=(210, 196, 168))
        d.rectangle([cx - W * 0.22, base - H * 0.07, cx + W * 0.22, base], fill=(236, 232, 220))
        for k in range(7):
            x = cx - W * 0.2 + k * W * 0.4 / 6
            d.rectangle([x - W * 0.006, base - H * 0.38, x + W * 0.006, base - H * 0.07], fill=(246, 244, 236))
        d.polygon([(cx - W * 0.26, base - H * 0.38), (cx, base - H * 0.56), (cx + W * 0.26, base - H * 0.38)],
                  fill=(60, 100, 90))
        d.rectangle([cx - W * 0.26, base - H * 0.4, cx + W * 0.26, base - H * 0.37], fill=(236, 232, 220))
        # Railing.
        for k in range(40):
            x = cx - W * 0.22 + k * W * 0.44 / 39
            d.line([(x, base - H * 0.07), (x, base - H * 0.12)], fill=(246, 244, 236), width=max(1, int(3 * s)))
        d.line([(cx - W * 0.22, base - H * 0.12), (cx + W * 0.22, base - H * 0.12)], fill=(246, 244, 236),
               width=max(2, int(5 * s)))
        for x in (0.2, 0.32, 0.7, 0.8):
            el.person(d, W * x, H * 0.95, H * 0.16, coat=mix((60, 80, 140), (160, 60, 60), rng.random()))
    if autumn:
        for _ in range(int(400 * s * s) + 30):
            x, y = rng.uniform(0, W), rng.uniform(H * 0.55, H)
            r = W * 0.004
            d.ellipse([x - r, y - r * 0.6, x + r, y + r * 0.6], fill=mix((200, 90, 30), (230, 180, 50), rng.random()))
    return finish(img, rng, s)


# ---------------------------------------------------------------- river


def river(W, H, rng, mood="day", view="banks"):
    s = W / 1600
    horizon = H * 0.48
    img = sky(W, H, mood, rng, horizon)
    hills(img, rng, W, H, mood, H * 0.4, 3)
    d = ImageDraw.Draw(img)
    light = LIGHT[mood]
    water_y = int(H * 0.6)
    d.polygon([(-10, H * 0.52), (W * 0.3, H * 0.56), (W * 0.45, water_y), (-10, water_y)],
              fill=shade((104, 136, 76), light))
    d.polygon([(W * 0.55, water_y), (W * 0.8, H * 0.55), (W + 10, H * 0.53), (W + 10, water_y)],
              fill=shade((104, 136, 76), light))
    for i in range(8):
        x = rng.choice([rng.uniform(0, 0.35), rng.uniform(0.62, 1.0)]) * W
        if rng.random() < 0.5:
            el.poplar(d, rng, x, H * 0.58, H * rng.uniform(0.18, 0.26), light=light)
        else:
            el.tree(d, rng, x, H * 0.59, H * rng.uniform(0.08, 0.13), light=light)
    if view in ("banks", "pier"):
        el.willow(d, rng, W * 0.12, H * 0.62, H * 0.32, light=light)
    water = vgradient((W, H - water_y), [(0, shade((98, 138, 150), light)), (1, shade((44, 74, 86), light))])
    img.paste(water, (0, water_y))
    img = reflect(img, water_y, tint=shade((60, 96, 110), light), ripple=5 * s, rng=rng)
    d = ImageDraw.Draw(img)
    if view == "boats":
        for i, (x, y, w) in enumerate(((0.22, 0.75, 0.16), (0.55, 0.7, 0.11), (0.76, 0.86, 0.2))):
            boat(d, W * x, H * y, W * w, [(176, 64, 48), (40, 90, 130), (226, 210, 170)][i])
    if view == "pier":
        d.polygon([(W * 0.45, H * 0.68), (W * 1.05, H * 0.64), (W * 1.05, H * 0.7), (W * 0.45, H * 0.72)],
                  fill=(140, 104, 72))
        for k in range(8):
            x = W * (0.48 + 0.075 * k)
            d.rectangle([x, H * 0.7, x + W * 0.008, H * 0.8], fill=(90, 66, 46))
        el.person(d, W * 0.62, H * 0.67, H * 0.14, coat=(60, 90, 60), hat=(70, 56, 40))
        d.line([(W * 0.64, H * 0.58), (W * 0.5, H * 0.48)], fill=(60, 50, 40), width=max(1, int(3 * s)))
        d.line([(W * 0.5, H * 0.48), (W * 0.47, H * 0.8)], fill=(230, 230, 230), width=1)
    water_lines(d, rng, 0, W, water_y + 4, H, shade((210, 226, 232), light), int(70 * s) + 8, 2 * s)
    if mood == "mist":
        layer, ld = overlay(img)
        for k in range(6):
            y = H * (0.5 + 0.07 * k)
            ld.rectangle([0, y, W, y + H * 0.05], fill=(236, 238, 238, 90))
        img = flatten(img, layer.filter(ImageFilter.GaussianBlur(H / 40)))
    return finish(img, rng, s)


def boat(d, x, y, w, colour):
    d.polygon([(x - w / 2, y - w * 0.1), (x + w / 2, y - w * 0.12), (x + w * 0.4, y + w * 0.05), (x - w * 0.4, y + w * 0.05)],
              fill=colour)
    d.line([(x - w / 2, y - w * 0.1), (x + w / 2, y - w * 0.12)], fill=shade(colour, 0.6), width=max(1, int(w / 60)))
    d.rectangle([x - w * 0.1, y - w * 0.2, x + w * 0.1, y - w * 0.11], fill=(236, 230, 214))


def spring(W, H, rng, view="source"):
    """The spring of the Srebrna under the karst cliff, in the beech forest."""
    s = W / 1600
    img = vgradient((W, H), [(0, (150, 180, 150)), (1, (60, 90, 60))])
    d = ImageDraw.Draw(img)
    # Tree trunks of the beech wood.
    for _ in range(26):
        x = rng.uniform(0, W)
        w = W * rng.uniform(0.01, 0.035)
        c = mix((150, 150, 140), (100, 100, 94), rng.random())
        d.rectangle([x, 0, x + w, H * rng.uniform(0.55, 0.8)], fill=c)
    layer, ld = overlay(img)
    for _ in range(120):
        x, y = rng.uniform(0, W), rng.uniform(0, H * 0.5)
        r = W * rng.uniform(0.02, 0.06)
        ld.ellipse([x - r, y - r, x + r, y + r], fill=mix((90, 140, 60), (160, 190, 80), rng.random()) + (150,))
    img = flatten(img, layer.filter(ImageFilter.GaussianBlur(2 * s)))
    d = ImageDraw.Draw(img)
    if view == "source":
        # Cliff with the cave mouth.
        cliff = [(W * 0.15, H * 0.7), (W * 0.25, H * 0.3), (W * 0.5, H * 0.22), (W * 0.78, H * 0.32), (W * 0.88, H * 0.7)]
        d.polygon(cliff, fill=(170, 166, 150))
        for k in range(14):
            x = W * rng.uniform(0.22, 0.82)
            d.line([(x, H * 0.3), (x + W * rng.uniform(-0.03, 0.03), H * 0.68)], fill=(140, 136, 122),
                   width=max(1, int(3 * s)))
        d.pieslice([W * 0.38, H * 0.46, W * 0.62, H * 0.82], 180, 360, fill=(30, 36, 36))
        pool_y = int(H * 0.68)
    else:
        pool_y = int(H * 0.62)
    pool = vgradient((W, H - pool_y), [(0, (80, 150, 150)), (1, (30, 90, 96))])
    img.paste(pool, (0, pool_y))
    img = reflect(img, pool_y, tint=(40, 110, 110), ripple=4 * s, rng=rng)
    d = ImageDraw.Draw(img)
    for _ in range(14):
        x, y = rng.uniform(0, W), rng.uniform(pool_y, H)
        r = W * rng.uniform(0.02, 0.05)
        d.ellipse([x - r, y - r * 0.3, x + r, y + r * 0.3], outline=(180, 220, 220), width=max(1, int(2 * s)))
    # Mossy stones.
    for _ in range(10):
        x = rng.uniform(0, W)
        y = H * rng.uniform(0.85, 1.0)
        r = W * rng.uniform(0.03, 0.07)
        d.ellipse([x - r, y - r * 0.6, x + r, y + r * 0.6], fill=mix((90, 120, 70), (120, 130, 110), rng.random()))
    return finish(img, rng, s)


# ---------------------------------------------------------------- market


PRODUCE = [(214, 50, 40), (240, 170, 40), (110, 170, 60), (140, 40, 90), (240, 220, 90), (220, 110, 40)]


def market(W, H, rng, view="stalls"):
    s = W / 1600
    img = sky(W, H, "day", rng, H * 0.5)
    d = ImageDraw.Draw(img)
    ground = H * 0.88
    if view in ("stalls", "square"):
        town_row(img, rng, W, H * 0.6, "day", 0.18, 0.26, -0.03, 1.03, wide=2.4)
        d.rectangle([0, H * 0.6, W, H], fill=(190, 180, 160))
        for k in range(14):
            y = H * 0.6 + H * 0.4 * (k / 14) ** 1.5
            d.line([(0, y), (W, y)], fill=(168, 158, 140), width=max(1, int(2 * s)))
        if view == "square":
            # Fountain in the middle, stalls around it.
            fx = W * 0.5
            d.ellipse([fx - W * 0.16, H * 0.7, fx + W * 0.16, H * 0.8], fill=(170, 164, 150))
            d.ellipse([fx - W * 0.14, H * 0.71, fx + W * 0.14, H * 0.78], fill=(110, 160, 180))
            d.rectangle([fx - W * 0.015, H * 0.58, fx + W * 0.015, H * 0.74], fill=(180, 172, 156))
            for k in range(12):
                a = math.radians(200 + k * 12)
                d.arc([fx - W * 0.08, H * 0.54, fx + W * 0.08, H * 0.74], 200 + k * 12, 260 + k * 12,
                      fill=(200, 226, 236), width=max(1, int(3 * s)))
            for i, x in enumerate((0.04, 0.74)):
                el.market_stall(d, rng, W * x, H * 0.74, W * 0.22, H * 0.24, [(170, 40, 40), (40, 110, 80)][i], PRODUCE)
        else:
            stripes = [(176, 44, 44), (40, 110, 80), (220, 150, 30), (44, 84, 150)]
            for i in range(4):
                el.market_stall(d, rng, W * (0.02 + 0.245 * i), ground - H * 0.05 * (i % 2), W * 0.22, H * 0.42,
                                stripes[i], PRODUCE[i:] + PRODUCE[:i])
        for i in range(9):
            x = W * rng.uniform(0.05, 0.95)
            el.person(d, x, H * rng.uniform(0.92, 1.0), H * rng.uniform(0.18, 0.24),
                      coat=mix((60, 70, 120), (170, 70, 60), rng.random()), hat=(80, 60, 40) if i % 4 == 0 else None)
    elif view == "fruit":
        img = table_top(W, H, rng, (150, 110, 74))
        d = ImageDraw.Draw(img)
        for c in range(3):
            for r in range(2):
                x0 = W * (0.04 + c * 0.32)
                y0 = H * (0.06 + r * 0.47)
                d.rectangle([x0, y0, x0 + W * 0.29, y0 + H * 0.42], fill=(186, 144, 96), outline=(120, 86, 56),
                            width=max(2, int(6 * s)))
                colour = PRODUCE[(c * 2 + r) % len(PRODUCE)]
                for _ in range(38):
                    fx = x0 + W * rng.uniform(0.03, 0.26)
                    fy = y0 + H * rng.uniform(0.04, 0.38)
                    fr = W * rng.uniform(0.02, 0.028)
                    d.ellipse([fx - fr, fy - fr, fx + fr, fy + fr], fill=shade(colour, rng.uniform(0.75, 1.1)))
                    d.ellipse([fx - fr * 0.5, fy - fr * 0.6, fx - fr * 0.1, fy - fr * 0.2],
                              fill=shade(colour, 1.4))
        # Price tags.
        for c in range(3):
            x = W * (0.1 + c * 0.32)
            d.rectangle([x, H * 0.44, x + W * 0.12, H * 0.52], fill=(246, 240, 224))
            text_centered(d, (x + W * 0.06, H * 0.48), ["120 din", "90 din", "150 din"][c], font(H * 0.035, bold=True),
                          (40, 40, 40))
    elif view == "cheese":
        img = table_top(W, H, rng, (170, 130, 90))
        d = ImageDraw.Draw(img)
        for i in range(5):
            x = W * (0.15 + 0.18 * i)
            y = H * (0.35 + 0.18 * (i % 2))
            r = W * 0.09
            d.ellipse([x - r, y - r * 0.55 + H * 0.05, x + r, y + r * 0.55 + H * 0.05], fill=(226, 200, 130))
            d.ellipse([x - r, y - r * 0.55, x + r, y + r * 0.55], fill=(246, 226, 160))
            d.pieslice([x - r, y - r * 0.55, x + r, y + r * 0.55], -20, 25, fill=(252, 238, 190))
        for i in range(3):
            x = W * (0.2 + 0.3 * i)
            d.ellipse([x - W * 0.1, H * 0.72, x + W * 0.1, H * 0.95], fill=(240, 240, 236))
            d.ellipse([x - W * 0.085, H * 0.74, x + W * 0.085, H * 0.92], fill=(252, 250, 240))
            for k in range(5):
                d.arc([x - W * 0.07 + k * W * 0.01, H * 0.76 + k * H * 0.01, x + W * 0.05, H * 0.9], 200, 340,
                      fill=(236, 226, 200), width=max(1, int(3 * s)))
    elif view == "honey":
        img = table_top(W, H, rng, (126, 96, 70))
        d = ImageDraw.Draw(img)
        for i in range(6):
            honey_jar(d, W * (0.1 + 0.16 * i), H * (0.82 - 0.06 * (i % 2)), W * 0.12, H * 0.4,
                      mix((220, 150, 30), (250, 200, 70), i / 5))
        # Linden blossom sprigs.
        for _ in range(12):
            x, y = rng.uniform(0, W), rng.uniform(H * 0.85, H)
            leaf(d, x, y, W * 0.02, (110, 150, 60))
    return finish(img, rng, s)


def table_top(W, H, rng, wood):
    img = vgradient((W, H), [(0, shade(wood, 1.05)), (1, shade(wood, 0.85))])
    d = ImageDraw.Draw(img)
    for k in range(60):
        y = rng.uniform(0, H)
        d.line([(0, y), (W, y + rng.uniform(-H * 0.02, H * 0.02))], fill=shade(wood, rng.uniform(0.8, 0.95)),
               width=max(1, int(W / 800)))
    return img


def honey_jar(d, x, bottom, w, h, honey):
    d.rounded_rectangle([x - w / 2, bottom - h * 0.7, x + w / 2, bottom], radius=w * 0.12, fill=honey)
    d.rounded_rectangle([x - w * 0.46, bottom - h * 0.66, x - w * 0.3, bottom - h * 0.08], radius=w * 0.05,
                        fill=shade(honey, 1.35))
    d.rectangle([x - w * 0.4, bottom - h * 0.82, x + w * 0.4, bottom - h * 0.7], fill=(200, 190, 170))
    d.polygon([(x - w * 0.55, bottom - h * 0.8), (x + w * 0.55, bottom - h * 0.8), (x + w * 0.42, bottom - h * 0.9),
               (x - w * 0.42, bottom - h * 0.9)], fill=(190, 50, 50))
    d.rectangle([x - w * 0.32, bottom - h * 0.45, x + w * 0.32, bottom - h * 0.25], fill=(246, 238, 214))


# ---------------------------------------------------------------- museum


def museum(W, H, rng, view="building"):
    s = W / 1600
    if view == "building":
        img = sky(W, H, "day", rng, H * 0.6)
        d = ImageDraw.Draw(img)
        ground = H * 0.86
        wall = (234, 222, 196)
        d.rectangle([W * 0.1, H * 0.3, W * 0.9, ground], fill=wall)
        d.rectangle([W * 0.1, H * 0.3, W * 0.9, H * 0.34], fill=shade(wall, 0.88))
        d.polygon([(W * 0.28, H * 0.3), (W * 0.5, H * 0.14), (W * 0.72, H * 0.3)], fill=shade(wall, 1.04))
        d.polygon([(W * 0.31, H * 0.29), (W * 0.5, H * 0.17), (W * 0.69, H * 0.29)], fill=shade(wall, 0.9))
        for k in range(6):
            x = W * (0.3 + k * 0.08)
            d.rectangle([x - W * 0.016, H * 0.36, x + W * 0.016, ground - H * 0.06], fill=(246, 240, 226))
            d.rectangle([x + W * 0.006, H * 0.36, x + W * 0.016, ground - H * 0.06], fill=(214, 204, 184))
            d.rectangle([x - W * 0.024, H * 0.34, x + W * 0.024, H * 0.365], fill=(240, 232, 214))
        el.window_grid(d, rng, W * 0.11, H * 0.38, W * 0.27, ground - H * 0.1, 2, 2, (70, 80, 90))
        el.window_grid(d, rng, W * 0.73, H * 0.38, W * 0.89, ground - H * 0.1, 2, 2, (70, 80, 90))
        d.rectangle([W * 0.46, ground - H * 0.22, W * 0.54, ground - H * 0.06], fill=(90, 60, 40))
        for k in range(4):
            y = ground - H * 0.06 + k * H * 0.015
            d.rectangle([W * (0.26 - k * 0.01), y, W * (0.74 + k * 0.01), y + H * 0.016], fill=(210, 200, 180))
        text_centered(d, (W * 0.5, H * 0.325), "MVSEVM", font(H * 0.022, serif=True, bold=True), (120, 100, 70))
        d.rectangle([0, ground, W, H], fill=(180, 170, 150))
        for x in (0.04, 0.96):
            el.tree(d, rng, W * x, ground, H * 0.3)
    elif view == "hall":
        img = vgradient((W, H), [(0, (236, 228, 212)), (1, (200, 188, 168))])
        d = ImageDraw.Draw(img)
        vx, vy = W * 0.5, H * 0.45
        # Floor and walls in one-point perspective.
        d.polygon([(0, H), (W, H), (vx + W * 0.14, vy + H * 0.12), (vx - W * 0.14, vy + H * 0.12)], fill=(150, 110, 80))
        for k in range(12):
            t = k / 12
            y = vy + H * 0.12 + (H - vy - H * 0.12) * t ** 2
            d.line([(0, y), (W, y)], fill=(130, 94, 68), width=max(1, int(2 * s)))
        d.polygon([(0, 0), (vx - W * 0.14, vy - H * 0.2), (vx - W * 0.14, vy + H * 0.12), (0, H)], fill=(214, 200, 176))
        d.polygon([(W, 0), (vx + W * 0.14, vy - H * 0.2), (vx + W * 0.14, vy + H * 0.12), (W, H)], fill=(204, 190, 166))
        d.rectangle([vx - W * 0.14, vy - H * 0.2, vx + W * 0.14, vy + H * 0.12], fill=(226, 214, 192))
        # Framed pictures along the walls.
        for side in (-1, 1):
            for k in range(3):
                t0 = 0.1 + k * 0.3
                t1 = t0 + 0.18
                def at(t, yy):
                    x = (0 if side < 0 else W) + (vx + side * W * 0.14 - (0 if side < 0 else W)) * t
                    return x, yy + (vy - yy) * t
                a = at(t0, H * 0.25)
                b = at(t1, H * 0.25)
                c = at(t1, H * 0.6)
                e = at(t0, H * 0.6)
                d.polygon([a, b, c, e], fill=(160, 120, 60))
                inset = [mix(a, c, 0.08), mix(b, e, 0.08), mix(c, a, 0.08), mix(e, b, 0.08)]
                d.polygon(inset, fill=mix((60, 90, 120), (150, 80, 60), rng.random()))
        # Display case in the middle.
        d.rectangle([vx - W * 0.08, H * 0.62, vx + W * 0.08, H * 0.8], fill=(110, 80, 60))
        d.rectangle([vx - W * 0.08, H * 0.5, vx + W * 0.08, H * 0.62], fill=(200, 220, 226))
        vase(d, vx, H * 0.615, W * 0.03, H * 0.09, (170, 96, 60))
        for k in range(3):
            glow(img, (vx + (k - 1) * W * 0.2, H * 0.05), W * 0.08, (255, 246, 220), 0.6)
    elif view == "pottery":
        img = vgradient((W, H), [(0, (90, 70, 56)), (1, (60, 46, 38))])
        d = ImageDraw.Draw(img)
        for r in range(3):
            y = H * (0.33 + r * 0.31)
            d.rectangle([0, y, W, y + H * 0.025], fill=(150, 112, 76))
            for k in range(6):
                x = W * (0.1 + k * 0.16)
                vase(d, x + rng.uniform(-W * 0.02, W * 0.02), y, W * rng.uniform(0.03, 0.05), H * rng.uniform(0.14, 0.22),
                     mix((170, 90, 50), (210, 160, 100), rng.random()), pattern=rng.random() < 0.6)
        glow(img, (W * 0.5, H * 0.1), W * 0.5, (255, 230, 190), 0.35)
    elif view == "old-map":
        img = old_map(W, H, rng)
    return finish(img, rng, s)


def vase(d, x, bottom, r, h, colour, pattern=False):
    prof = [(0.0, 0.35), (0.15, 0.8), (0.45, 1.0), (0.75, 0.55), (0.88, 0.4), (1.0, 0.55)]
    left = [(x - r * w, bottom - h * t) for t, w in prof]
    right = [(x + r * w, bottom - h * t) for t, w in reversed(prof)]
    d.polygon(left + right, fill=colour)
    d.polygon([(x - r * 0.3, bottom - h * 0.1), (x - r * 0.8, bottom - h * 0.4), (x - r * 0.6, bottom - h * 0.7),
               (x - r * 0.4, bottom - h * 0.5)], fill=shade(colour, 1.25))
    if pattern:
        y = bottom - h * 0.45
        d.line([(x - r * 0.98, y), (x + r * 0.98, y)], fill=(40, 30, 26), width=max(1, int(r / 8)))
        for k in range(-3, 4):
            d.line([(x + k * r * 0.25, y + h * 0.03), (x + k * r * 0.25 + r * 0.1, y - h * 0.03)], fill=(40, 30, 26),
                   width=max(1, int(r / 12)))


def old_map(W, H, rng):
    """The 1890 survey map of Lipograd on yellowed paper."""
    s = W / 1600
    img = vgradient((W, H), [(0, (232, 214, 172)), (1, (214, 192, 146))])
    layer, ld = overlay(img)
    for _ in range(50):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        r = W * rng.uniform(0.03, 0.12)
        ld.ellipse([x - r, y - r, x + r, y + r], fill=(150, 110, 60, 22))
    img = flatten(img, layer.filter(ImageFilter.GaussianBlur(10 * s)))
    d = ImageDraw.Draw(img)
    ink = (84, 60, 40)
    pts = [(x, H * 0.55 + H * 0.12 * math.sin(x / W * 4.2 + 0.6)) for x in range(-10, W + 20, max(4, W // 160))]
    ribbon(d, pts, H * 0.05, (110, 130, 140))
    d.line([(x, y - H * 0.025) for x, y in pts], fill=ink, width=max(1, int(2 * s)))
    d.line([(x, y + H * 0.025) for x, y in pts], fill=ink, width=max(1, int(2 * s)))
    for k in range(26):
        x = rng.uniform(W * 0.15, W * 0.85)
        y = rng.uniform(H * 0.2, H * 0.85)
        if abs(y - (H * 0.55 + H * 0.12 * math.sin(x / W * 4.2 + 0.6))) > H * 0.07:
            d.rectangle([x, y, x + W * rng.uniform(0.02, 0.05), y + H * rng.uniform(0.02, 0.04)], outline=ink,
                        width=max(1, int(2 * s)))
    # Fortress star outline on the hill.
    cx, cy, r = W * 0.72, H * 0.25, H * 0.1
    star = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        rr = r if i % 2 == 0 else r * 0.6
        star.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d.polygon(star, outline=ink, width=max(1, int(3 * s)))
    for i in range(40):
        a = rng.uniform(0, math.tau)
        rr = r * rng.uniform(1.2, 1.8)
        d.line([(cx + rr * math.cos(a), cy + rr * math.sin(a)), (cx + rr * 1.06 * math.cos(a), cy + rr * 1.06 * math.sin(a))],
               fill=ink, width=1)
    text_centered(d, (W * 0.5, H * 0.08), "PLAN VAROŠI LIPOGRAD · 1890", font(H * 0.045, serif=True), ink)
    text_centered(d, (W * 0.3, H * 0.47), "Srebrna", font(H * 0.03, serif=True), (60, 80, 100))
    # Compass rose.
    rx, ry, rr = W * 0.12, H * 0.82, H * 0.07
    d.polygon([(rx, ry - rr), (rx + rr * 0.2, ry), (rx, ry + rr), (rx - rr * 0.2, ry)], fill=ink)
    d.polygon([(rx - rr, ry), (rx, ry - rr * 0.2), (rx + rr, ry), (rx, ry + rr * 0.2)], outline=ink)
    text_centered(d, (rx, ry - rr * 1.3), "N", font(H * 0.03, serif=True, bold=True), ink)
    d.rectangle([W * 0.02, H * 0.02, W * 0.98, H * 0.98], outline=ink, width=max(2, int(4 * s)))
    return img


# ---------------------------------------------------------------- festival


def festival(W, H, rng, view="lanterns"):
    s = W / 1600
    img = sky(W, H, "night", rng, H * 0.7)
    d = ImageDraw.Draw(img)
    if view == "fireworks":
        hills(img, rng, W, H, "night", H * 0.7, 2)
        d = ImageDraw.Draw(img)
        water_y = int(H * 0.8)
        town_row(img, rng, W, water_y, "night", 0.08, 0.14, -0.02, 1.02)
        d.rectangle([0, water_y, W, H], fill=(20, 26, 48))
        layer, ld = overlay(img)
        for k in range(7):
            cx, cy = W * rng.uniform(0.1, 0.9), H * rng.uniform(0.12, 0.45)
            colour = rng.choice([(255, 120, 120), (255, 220, 120), (140, 220, 255), (200, 150, 255), (150, 255, 170)])
            r = H * rng.uniform(0.08, 0.16)
            for i in range(48):
                a = math.tau * i / 48 + rng.uniform(-0.03, 0.03)
                rr = r * rng.uniform(0.75, 1.0)
                ld.line([(cx + math.cos(a) * rr * 0.2, cy + math.sin(a) * rr * 0.2),
                         (cx + math.cos(a) * rr, cy + math.sin(a) * rr + rr * 0.08)], fill=colour + (230,),
                        width=max(1, int(3 * s)))
                ld.ellipse([cx + math.cos(a) * rr - 3 * s, cy + math.sin(a) * rr + rr * 0.08 - 3 * s,
                            cx + math.cos(a) * rr + 3 * s, cy + math.sin(a) * rr + rr * 0.08 + 3 * s],
                           fill=(255, 255, 240, 255))
        glow_layer = layer.filter(ImageFilter.GaussianBlur(8 * s))
        img = flatten(flatten(img, glow_layer), layer)
        img = reflect(img, water_y, tint=(20, 26, 60), ripple=8 * s, rng=rng, fade=0.5)
    elif view == "lanterns":
        town_row(img, rng, W, H * 0.75, "night", 0.22, 0.32, -0.03, 1.03, wide=2.6)
        d = ImageDraw.Draw(img)
        d.rectangle([0, H * 0.75, W, H], fill=(60, 52, 50))
        for row in range(4):
            y0 = H * (0.12 + row * 0.08)
            sag = H * 0.08
            pts = [(x, y0 + sag * math.sin(math.pi * x / W)) for x in range(0, W + 1, max(2, W // 100))]
            d.line(pts, fill=(30, 30, 30), width=max(1, int(2 * s)))
            for k in range(14):
                x = W * (k + 0.5) / 14
                y = y0 + sag * math.sin(math.pi * x / W) + H * 0.02
                colour = [(255, 170, 80), (255, 110, 90), (255, 220, 120), (120, 200, 255)][(k + row) % 4]
                glow(img, (x, y), W * 0.03, colour, 0.7)
                d = ImageDraw.Draw(img)
                d.ellipse([x - W * 0.011, y - W * 0.014, x + W * 0.011, y + W * 0.014], fill=colour)
        for i in range(26):
            el.person(d, W * rng.uniform(0, 1), H * rng.uniform(0.88, 1.02), H * rng.uniform(0.16, 0.22),
                      coat=shade(mix((60, 70, 120), (170, 70, 60), rng.random()), 0.5), skin=(120, 94, 80))
    elif view == "stage":
        d.rectangle([0, H * 0.7, W, H], fill=(30, 28, 34))
        d.rectangle([W * 0.15, H * 0.48, W * 0.85, H * 0.62], fill=(60, 50, 48))
        d.rectangle([W * 0.15, H * 0.14, W * 0.85, H * 0.18], fill=(40, 40, 44))
        for k in range(6):
            x = W * (0.2 + 0.12 * k)
            layer, ld = overlay(img)
            ld.polygon([(x - W * 0.01, H * 0.18), (x + W * 0.01, H * 0.18), (x + W * 0.08, H * 0.5), (x - W * 0.08, H * 0.5)],
                       fill=[(255, 120, 120, 70), (120, 200, 255, 70), (255, 230, 140, 70)][k % 3])
            img = flatten(img, layer.filter(ImageFilter.GaussianBlur(6 * s)))
        d = ImageDraw.Draw(img)
        for k, x in enumerate((0.3, 0.42, 0.58, 0.7)):
            el.person(d, W * x, H * 0.48, H * 0.22, coat=[(200, 40, 50), (30, 30, 36), (220, 220, 210), (30, 60, 120)][k],
                      arms_up=(k == 1))
        # Tamburica players hold round instruments.
        for x in (0.3, 0.58):
            d.ellipse([W * x - W * 0.02, H * 0.36, W * x + W * 0.02, H * 0.41], fill=(170, 110, 50))
        for i in range(40):
            x = W * rng.uniform(0, 1)
            y = H * rng.uniform(0.8, 1.05)
            r = H * 0.03
            d.ellipse([x - r, y - r * 2.4, x + r, y - r * 0.4], fill=(14, 14, 18))
            d.rounded_rectangle([x - r * 1.6, y - r * 0.5, x + r * 1.6, y + r * 3], radius=r, fill=(14, 14, 18))
    elif view == "dance":
        img = vgradient((W, H), [(0, (120, 170, 210)), (1, (220, 230, 230))])
        d = ImageDraw.Draw(img)
        for i in range(7):
            el.tree(d, rng, W * i / 6, H * 0.55, H * 0.3, leaf=(90, 130, 70))
        d.rectangle([0, H * 0.55, W, H], fill=(130, 160, 90))
        # Kolo: dancers holding hands in a circle.
        cx, cy, rx, ry = W * 0.5, H * 0.74, W * 0.3, H * 0.1
        n = 16
        order = sorted(range(n), key=lambda i: math.sin(math.tau * i / n))
        for i in order:
            a = math.tau * i / n
            x = cx + rx * math.cos(a)
            y = cy + ry * math.sin(a)
            size = H * 0.22 * (0.8 + 0.2 * (math.sin(a) + 1) / 2)
            coat = [(200, 40, 50), (245, 240, 230), (40, 70, 140)][i % 3]
            el.person(d, x, y + size * 0.4, size, coat=coat)
            a2 = math.tau * (i + 1) / n
            d.line([(x, y - size * 0.25), (cx + rx * math.cos(a2), cy + ry * math.sin(a2) - size * 0.25)],
                   fill=(224, 184, 150), width=max(1, int(4 * s)))
    elif view == "linden":
        img = vgradient((W, H), [(0, (110, 168, 214)), (1, (214, 226, 226))])
        d = ImageDraw.Draw(img)
        d.rectangle([0, H * 0.6, W, H], fill=(120, 150, 90))
        vx = W * 0.5
        d.polygon([(vx - W * 0.01, H * 0.6), (vx + W * 0.01, H * 0.6), (W * 0.7, H), (W * 0.3, H)], fill=(206, 190, 154))
        for k in range(9, 0, -1):
            t = k / 9
            y = H * 0.6 + H * 0.42 * (1 - t) ** 1.5
            off = W * 0.02 + W * 0.4 * (1 - t) ** 1.5
            size = H * (0.12 + 0.5 * (1 - t) ** 1.5)
            for side in (-1, 1):
                el.tree(d, rng, vx + side * off, y, size, leaf=(110, 150, 60))
                # Pale yellow blossom on the lindens.
                for _ in range(16):
                    bx = vx + side * off + rng.uniform(-size * 0.5, size * 0.5)
                    by = y - size * rng.uniform(0.7, 1.4)
                    r = size * 0.03
                    d.ellipse([bx - r, by - r, bx + r, by + r], fill=(236, 226, 130))
    return finish(img, rng, s, noise=8)


# ---------------------------------------------------------------- town


def town_panorama(W, H, rng, mood="day"):
    s = W / 1600
    horizon = H * 0.5
    img = sky(W, H, mood, rng, horizon)
    hills(img, rng, W, H, mood, H * 0.38, 3)
    d = ImageDraw.Draw(img)
    light = LIGHT[mood]
    # Fortress on the right hill.
    hill = [(x, H * 0.52 - H * 0.18 * math.exp(-((x - W * 0.8) / (W * 0.15)) ** 2)) for x in range(0, W + 10, 8)]
    fill_below(d, hill, H, shade((96, 122, 74), light))
    el.crenellated_wall(d, W * 0.72, W * 0.88, H * 0.33, H * 0.4, (186, 172, 146), W * 0.008, light)
    el.fortress_tower(d, W * 0.8, H * 0.26, H * 0.4, W * 0.03, (186, 172, 146), light, roof=(130, 60, 46))
    water_y = int(H * 0.7)
    # Town on the near bank.
    town_row(img, rng, W, H * 0.62, mood, 0.06, 0.1, -0.02, 1.02)
    d = ImageDraw.Draw(img)
    el.church(d, W * 0.22, H * 0.63, W * 0.1, H * 0.26, night=(mood == "night"), light=light)
    el.clock_tower(d, W * 0.5, H * 0.63, W * 0.025, H * 0.28, night=(mood == "night"), light=light)
    town_row(img, rng, W, H * 0.7, mood, 0.05, 0.08, -0.02, 1.02)
    water = vgradient((W, H - water_y), [(0, shade((80, 120, 140), light)), (1, shade((36, 60, 76), light))])
    img.paste(water, (0, water_y))
    d = ImageDraw.Draw(img)
    el.stone_bridge(d, W * 0.32, W * 0.62, H * 0.71, H * 0.04, water_y + H * 0.04, 0.45, light=light)
    img = reflect(img, water_y, tint=shade((50, 80, 100), light), ripple=5 * s, rng=rng)
    d = ImageDraw.Draw(img)
    water_lines(d, rng, 0, W, water_y + 4, H, shade((200, 220, 230), light), int(80 * s) + 10, 2 * s)
    if mood in ("dusk", "night"):
        layer, ld = overlay(img)
        for _ in range(int(300 * s)):
            x = rng.uniform(0, W)
            y = rng.uniform(H * 0.5, H * 0.7)
            ld.ellipse([x - 2 * s, y - 2 * s, x + 2 * s, y + 2 * s], fill=(255, 214, 140, 200))
        img = flatten(img, layer)
    return finish(img, rng, s, noise=6)


def main_street(W, H, rng):
    s = W / 1600
    img = sky(W, H, "day", rng, H * 0.4)
    d = ImageDraw.Draw(img)
    vx, vy = W * 0.5, H * 0.5
    d.polygon([(0, H), (W, H), (vx + W * 0.04, vy), (vx - W * 0.04, vy)], fill=(170, 160, 146))
    for k in range(20):
        t = k / 20
        y = vy + (H - vy) * t ** 2
        d.line([(vx - W * 0.04 - (W / 2) * t ** 2, y), (vx + W * 0.04 + (W / 2) * t ** 2, y)], fill=(150, 140, 126),
               width=max(1, int(2 * s)))
    # Facades on both sides, shrinking towards the vanishing point.
    for side in (-1, 1):
        x_far = vx + side * W * 0.04
        for k in range(8):
            t0 = (k / 8) ** 1.6
            t1 = ((k + 1) / 8) ** 1.6
            xa = x_far + (0 if side > 0 else 0) + side * (W / 2) * t0
            xb = x_far + side * (W / 2) * t1
            ha = H * (0.08 + 0.6 * t0)
            hb = H * (0.08 + 0.6 * t1)
            wall = rng.choice(el.WALLS)
            ya = vy + (H - vy) * t0 * 0.6
            yb = vy + (H - vy) * t1 * 0.6
            d.polygon([(xa, ya), (xb, yb), (xb, yb - hb), (xa, ya - ha)], fill=shade(wall, 0.92 if side < 0 else 1.0))
            d.polygon([(xa, ya - ha), (xb, yb - hb), (xb, yb - hb * 1.12), (xa, ya - ha * 1.1)],
                      fill=rng.choice(el.ROOF_TILES))
            for f in range(3):
                for c in range(2):
                    u0 = 0.2 + c * 0.4
                    u1 = u0 + 0.2
                    v0 = 0.25 + f * 0.25
                    v1 = v0 + 0.14
                    def p(u, v):
                        x = xa + (xb - xa) * u
                        yb_ = ya + (yb - ya) * u
                        hh = ha + (hb - ha) * u
                        return x, yb_ - hh * (1 - v)
                    d.polygon([p(u0, v0), p(u1, v0), p(u1, v1), p(u0, v1)], fill=(56, 66, 80))
            # Shop awnings on the ground floor.
            if k % 2 == 0:
                d.polygon([(xa, ya - ha * 0.26), (xb, yb - hb * 0.26), (xb + side * W * 0.02 * t1, yb - hb * 0.18),
                           (xa + side * W * 0.02 * t0, ya - ha * 0.18)], fill=rng.choice([(160, 50, 50), (40, 100, 80), (200, 140, 40)]))
    el.clock_tower(d, vx, vy, W * 0.025, H * 0.3, light=0.95)
    for i in range(12):
        t = rng.uniform(0.15, 1.0)
        x = vx + rng.uniform(-0.35, 0.35) * W * t
        y = vy + (H - vy) * t
        el.person(d, x, y, H * 0.3 * t, coat=mix((60, 70, 120), (170, 70, 60), rng.random()))
    return finish(img, rng, s)


def rooftops(W, H, rng):
    """Roofs of the old quarter seen from the fortress at sunset."""
    s = W / 1600
    img = sky(W, H, "sunset", rng, H * 0.35)
    d = ImageDraw.Draw(img)
    light = LIGHT["sunset"]
    hills(img, rng, W, H, "sunset", H * 0.3, 2)
    d = ImageDraw.Draw(img)
    el.church(d, W * 0.6, H * 0.42, W * 0.16, H * 0.34, light=light)
    for row in range(6):
        y = H * (0.42 + row * 0.11)
        x = -W * rng.uniform(0.02, 0.08)
        size = 0.8 + row * 0.3
        while x < W:
            w = W * 0.1 * size * rng.uniform(0.8, 1.2)
            h = H * 0.05 * size
            wall_h = H * 0.09 * size
            roof = shade(rng.choice(el.ROOF_TILES), light * (0.85 + row * 0.03))
            wall = shade(rng.choice(el.WALLS), light * 0.9)
            d.rectangle([x, y, x + w, y + wall_h], fill=wall)
            el.window_grid(d, rng, x + w * 0.05, y + wall_h * 0.1, x + w * 0.95, y + wall_h * 0.9, 3, 1,
                           shade((60, 66, 80), light))
            over = w * 0.05
            d.polygon([(x - over, y), (x + w * 0.22, y - h), (x + w * 0.78, y - h), (x + w + over, y)], fill=roof)
            for k in range(1, 5):
                yy = y - h + h * k / 5
                d.line([(x + w * 0.22 - (w * 0.22 + over) * k / 5, yy), (x + w * 0.78 + (w * 0.22 + over) * k / 5, yy)],
                       fill=shade(roof, 0.82), width=max(1, int(2 * s)))
            if rng.random() < 0.4:
                el.chimney(d, x + w * 0.65, y - h * 0.6, w * 0.05, h * 0.6, shade((150, 90, 70), light))
            x += w * rng.uniform(1.0, 1.15)
    return finish(img, rng, s)


def town_map(W, H, rng):
    """The visitor map: river, streets, parks and numbered sights."""
    s = W / 1600
    img = Image.new("RGB", (W, H), (244, 240, 230))
    d = ImageDraw.Draw(img)
    # Park and forest areas.
    d.polygon([(W * 0.06, H * 0.62), (W * 0.28, H * 0.58), (W * 0.3, H * 0.86), (W * 0.08, H * 0.9)], fill=(196, 222, 176))
    d.ellipse([W * 0.62, H * 0.06, W * 0.92, H * 0.36], fill=(206, 214, 180))
    # River Srebrna.
    pts = [(x, H * 0.5 + H * 0.1 * math.sin(x / W * 5 + 0.4)) for x in range(-20, W + 40, max(4, W // 200))]
    ribbon(d, pts, H * 0.07, (150, 196, 222))
    # Blocks of houses.
    for _ in range(70):
        x, y = rng.uniform(0.05, 0.95) * W, rng.uniform(0.05, 0.95) * H
        ry = H * 0.5 + H * 0.1 * math.sin(x / W * 5 + 0.4)
        if abs(y - ry) < H * 0.08:
            continue
        d.rectangle([x, y, x + W * 0.03, y + H * 0.025], fill=(228, 212, 196))
    # Streets.
    road = (255, 255, 255)
    edge = (206, 198, 184)
    streets = [
        [(W * 0.05, H * 0.3), (W * 0.95, H * 0.28)],
        [(W * 0.05, H * 0.75), (W * 0.95, H * 0.72)],
        [(W * 0.42, H * 0.05), (W * 0.46, H * 0.95)],
        [(W * 0.2, H * 0.1), (W * 0.24, H * 0.95)],
        [(W * 0.66, H * 0.38), (W * 0.72, H * 0.95)],
        [(W * 0.46, H * 0.3), (W * 0.76, H * 0.18)],
    ]
    for st in streets:
        d.line(st, fill=edge, width=int(H * 0.03))
    for st in streets:
        d.line(st, fill=road, width=int(H * 0.022))
    sights = [("1", 0.45, 0.5, "Stari most"), ("2", 0.78, 0.2, "Tvrđava"), ("3", 0.3, 0.33, "Crkva Sv. Đorđa"),
              ("4", 0.52, 0.27, "Sahat-kula"), ("5", 0.44, 0.78, "Zelena pijaca"), ("6", 0.6, 0.7, "Zavičajni muzej"),
              ("7", 0.17, 0.74, "Park Jelenak"), ("8", 0.92, 0.62, "Vrelo Srebrne")]
    f = font(H * 0.03, bold=True)
    for num, x, y, _ in sights:
        r = H * 0.03
        d.ellipse([W * x - r, H * y - r, W * x + r, H * y + r], fill=(22, 92, 104), outline=(255, 255, 255),
                  width=max(2, int(4 * s)))
        text_centered(d, (W * x, H * y), num, f, (255, 255, 255))
    # Legend.
    lx, ly = W * 0.03, H * 0.03
    lw, lh = W * 0.3, H * 0.42
    d.rounded_rectangle([lx, ly, lx + lw, ly + lh], radius=H * 0.02, fill=(255, 255, 255), outline=(200, 190, 170),
                        width=max(1, int(3 * s)))
    text_centered(d, (lx + lw / 2, ly + H * 0.045), "LIPOGRAD", font(H * 0.04, bold=True), (22, 72, 84))
    fl = font(H * 0.026)
    for i, (num, _, _, name) in enumerate(sights):
        y = ly + H * 0.1 + i * H * 0.038
        d.ellipse([lx + W * 0.015, y - H * 0.014, lx + W * 0.015 + H * 0.028, y + H * 0.014], fill=(22, 92, 104))
        text_centered(d, (lx + W * 0.015 + H * 0.014, y), num, font(H * 0.02, bold=True), (255, 255, 255))
        d.text((lx + W * 0.05, y), name, font=fl, fill=(40, 40, 46), anchor="lm")
    text_centered(d, (W * 0.6, H * 0.56), "Srebrna", font(H * 0.032), (60, 110, 150))
    # Scale bar.
    d.rectangle([W * 0.78, H * 0.93, W * 0.94, H * 0.94], fill=(40, 40, 46))
    d.text((W * 0.86, H * 0.91), "500 m", font=font(H * 0.024), fill=(40, 40, 46), anchor="mb")
    return grain(soften(img, 0.4 * s), rng, 3)


# ---------------------------------------------------------------- food


def plate_scene(W, H, rng, dish):
    s = W / 1600
    img = Image.new("RGB", (W, H), (200, 60, 60))
    d = ImageDraw.Draw(img)
    # Red and white checked tablecloth.
    cell = W / 16
    for r in range(int(H / cell) + 1):
        for c in range(17):
            if (r + c) % 2 == 0:
                d.rectangle([c * cell, r * cell, (c + 1) * cell, (r + 1) * cell], fill=(240, 236, 228))
            elif r % 2 == 0:
                d.rectangle([c * cell, r * cell, (c + 1) * cell, (r + 1) * cell], fill=(214, 120, 112))
    img = soften(img, 2 * s)
    d = ImageDraw.Draw(img)
    cx, cy, pr = W * 0.5, H * 0.52, H * 0.42
    layer, ld = overlay(img)
    ld.ellipse([cx - pr + 20 * s, cy - pr + 30 * s, cx + pr + 20 * s, cy + pr + 30 * s], fill=(0, 0, 0, 90))
    img = flatten(img, layer.filter(ImageFilter.GaussianBlur(18 * s)))
    d = ImageDraw.Draw(img)
    if dish not in ("honey", "ajvar"):
        d.ellipse([cx - pr, cy - pr, cx + pr, cy + pr], fill=(248, 248, 244))
        d.ellipse([cx - pr * 0.78, cy - pr * 0.78, cx + pr * 0.78, cy + pr * 0.78], fill=(240, 240, 236))
        d.ellipse([cx - pr * 0.96, cy - pr * 0.96, cx + pr * 0.96, cy + pr * 0.96], outline=(40, 90, 150),
                  width=max(2, int(6 * s)))
    if dish == "trout":
        body = [(cx - pr * 0.6, cy), (cx - pr * 0.3, cy - pr * 0.22), (cx + pr * 0.3, cy - pr * 0.2),
                (cx + pr * 0.5, cy - pr * 0.05), (cx + pr * 0.5, cy + pr * 0.05), (cx + pr * 0.3, cy + pr * 0.2),
                (cx - pr * 0.3, cy + pr * 0.22)]
        d.polygon(body, fill=(190, 150, 100))
        d.polygon([(cx + pr * 0.48, cy), (cx + pr * 0.72, cy - pr * 0.2), (cx + pr * 0.72, cy + pr * 0.2)], fill=(170, 126, 80))
        for k in range(8):
            x = cx - pr * 0.35 + k * pr * 0.09
            d.arc([x - pr * 0.06, cy - pr * 0.18, x + pr * 0.06, cy + pr * 0.18], 280, 80, fill=(140, 96, 60),
                  width=max(1, int(4 * s)))
        d.ellipse([cx - pr * 0.5, cy - pr * 0.06, cx - pr * 0.44, cy], fill=(40, 30, 26))
        for k in range(3):
            x = cx - pr * 0.2 + k * pr * 0.22
            d.ellipse([x - pr * 0.07, cy + pr * 0.35, x + pr * 0.07, cy + pr * 0.5], fill=(250, 230, 90))
        for k in range(6):
            a = math.radians(200 + k * 25)
            x, y = cx + math.cos(a) * pr * 0.55, cy + math.sin(a) * pr * 0.55
            leaf(d, x, y, pr * 0.05, (70, 140, 60))
    elif dish == "gibanica":
        for i in range(6):
            a0 = i * 60
            c = mix((226, 170, 80), (240, 200, 110), rng.random())
            d.pieslice([cx - pr * 0.75, cy - pr * 0.75, cx + pr * 0.75, cy + pr * 0.75], a0 + 2, a0 + 58, fill=c)
            for k in range(5):
                rr = pr * (0.2 + k * 0.12)
                d.arc([cx - rr, cy - rr, cx + rr, cy + rr], a0 + 5, a0 + 55, fill=(200, 140, 60), width=max(1, int(3 * s)))
        d.ellipse([cx - pr * 0.12, cy - pr * 0.12, cx + pr * 0.12, cy + pr * 0.12], fill=(250, 244, 220))
    elif dish == "kajmak":
        d.ellipse([cx - pr * 0.6, cy - pr * 0.6, cx + pr * 0.6, cy + pr * 0.6], fill=(176, 120, 70))
        d.ellipse([cx - pr * 0.52, cy - pr * 0.52, cx + pr * 0.52, cy + pr * 0.52], fill=(252, 246, 226))
        for k in range(6):
            rr = pr * (0.1 + k * 0.07)
            d.arc([cx - rr, cy - rr * 0.9, cx + rr, cy + rr * 0.9], k * 50, k * 50 + 200, fill=(236, 226, 196),
                  width=max(1, int(4 * s)))
        for k in range(4):
            a = math.radians(30 + k * 90)
            x, y = cx + math.cos(a) * pr * 0.72, cy + math.sin(a) * pr * 0.72
            d.ellipse([x - pr * 0.12, y - pr * 0.08, x + pr * 0.12, y + pr * 0.08], fill=(214, 170, 110))
    elif dish == "cherry-pie":
        d.ellipse([cx - pr * 0.7, cy - pr * 0.7, cx + pr * 0.7, cy + pr * 0.7], fill=(214, 160, 90))
        d.ellipse([cx - pr * 0.6, cy - pr * 0.6, cx + pr * 0.6, cy + pr * 0.6], fill=(150, 20, 40))
        for _ in range(30):
            a, rr = rng.uniform(0, math.tau), pr * rng.uniform(0, 0.55)
            x, y = cx + math.cos(a) * rr, cy + math.sin(a) * rr
            d.ellipse([x - pr * 0.05, y - pr * 0.05, x + pr * 0.05, y + pr * 0.05], fill=(190, 30, 50))
        for k in range(-3, 4):
            off = k * pr * 0.16
            half = math.sqrt(max(0, (pr * 0.6) ** 2 - off ** 2))
            d.line([(cx + off, cy - half), (cx + off, cy + half)], fill=(230, 180, 100), width=max(2, int(pr * 0.06)))
            d.line([(cx - half, cy + off), (cx + half, cy + off)], fill=(230, 180, 100), width=max(2, int(pr * 0.06)))
    elif dish == "honey":
        honey_jar(d, cx - pr * 0.4, cy + pr * 0.6, pr * 0.6, pr * 1.2, (226, 160, 40))
        honey_jar(d, cx + pr * 0.4, cy + pr * 0.7, pr * 0.5, pr * 1.0, (240, 190, 60))
        for k in range(5):
            leaf(d, cx - pr * 0.9 + k * pr * 0.45, cy + pr * 0.85, pr * 0.1, (110, 150, 60))
    elif dish == "ajvar":
        for k, x in enumerate((-0.45, 0.45)):
            jx = cx + pr * x
            d.rounded_rectangle([jx - pr * 0.3, cy - pr * 0.4, jx + pr * 0.3, cy + pr * 0.6], radius=pr * 0.06,
                                fill=(200, 70, 30))
            d.rectangle([jx - pr * 0.26, cy - pr * 0.56, jx + pr * 0.26, cy - pr * 0.4], fill=(200, 190, 170))
            d.rectangle([jx - pr * 0.22, cy - pr * 0.05, jx + pr * 0.22, cy + pr * 0.2], fill=(246, 238, 214))
        # Roasted peppers between the jars.
        for k in range(3):
            x = cx + (k - 1) * pr * 0.18
            d.ellipse([x - pr * 0.08, cy + pr * 0.45, x + pr * 0.08, cy + pr * 0.85], fill=(170, 30, 20))
    return finish(img, rng, s, blur=0.8, noise=6, vig=0.4)


# ---------------------------------------------------------------- people


PEOPLE = {
    "radoje": dict(bg=(150, 130, 100), coat=(110, 80, 56), hat="cap", beard=True, hair=(90, 80, 70), prop="chisel"),
    "djordje": dict(bg=(90, 110, 120), coat=(40, 50, 70), hat="top", beard=False, hair=(200, 200, 196), prop="watch"),
    "jelena": dict(bg=(170, 140, 150), coat=(120, 40, 60), hat=None, beard=False, hair=(80, 50, 40), prop="brush",
                   long_hair=True),
    "milos": dict(bg=(120, 130, 100), coat=(50, 50, 56), hat=None, beard=False, hair=(60, 46, 40), prop="book"),
    "ana": dict(bg=(200, 170, 120), coat=(200, 200, 190), hat="scarf", beard=False, hair=(110, 70, 50), prop="spoon",
                long_hair=True),
}


def portrait(W, H, rng, who):
    """A framed portrait in the manner of an old painting: a figure in profile."""
    p = PEOPLE[who]
    s = W / 1600
    img = vgradient((W, H), [(0, shade(p["bg"], 1.1)), (1, shade(p["bg"], 0.6))])
    glow(img, (W * 0.4, H * 0.35), W * 0.45, shade(p["bg"], 1.35), 0.6)
    d = ImageDraw.Draw(img)
    cx = W * 0.5
    u = H / 1000
    # Shoulders and coat.
    d.pieslice([cx - 420 * u, 700 * u, cx + 420 * u, 1500 * u], 180, 360, fill=p["coat"])
    d.polygon([(cx - 60 * u, 720 * u), (cx + 60 * u, 720 * u), (cx, 840 * u)], fill=(236, 232, 220))
    # Neck and head in profile facing left.
    skin = (222, 186, 152)
    if p.get("long_hair"):
        # Long hair falls behind the head and the neck.
        d.polygon([(cx - 70 * u, 240 * u), (cx + 150 * u, 250 * u), (cx + 190 * u, 680 * u), (cx - 10 * u, 700 * u),
                   (cx - 40 * u, 420 * u)], fill=p["hair"])
    d.rectangle([cx - 55 * u, 560 * u, cx + 55 * u, 740 * u], fill=shade(skin, 0.9))
    head = [(0, -190), (60, -180), (110, -120), (120, -30), (100, 80), (60, 150), (0, 170), (-50, 160), (-70, 120),
            (-80, 90), (-95, 70), (-88, 55), (-100, 30), (-120, 5), (-100, -5), (-95, -40), (-110, -80), (-90, -150)]
    pts = [(cx + 15 * u + x * u * 1.05, 420 * u + y * u * 1.05) for x, y in head]
    d.polygon(pts, fill=skin)
    d.ellipse([cx + 10 * u, 400 * u, cx + 60 * u, 460 * u], fill=shade(skin, 0.85))  # ear
    d.ellipse([cx - 72 * u, 345 * u, cx - 60 * u, 357 * u], fill=(50, 40, 36))  # eye
    # Hair.
    if not p.get("long_hair"):
        d.pieslice([cx - 100 * u, 220 * u, cx + 140 * u, 420 * u], 180, 360, fill=p["hair"])
        d.rectangle([cx + 60 * u, 320 * u, cx + 140 * u, 440 * u], fill=p["hair"])
    else:
        d.pieslice([cx - 105 * u, 215 * u, cx + 145 * u, 400 * u], 180, 360, fill=p["hair"])
    if p["beard"]:
        d.polygon([(cx - 70 * u, 500 * u), (cx + 80 * u, 470 * u), (cx + 60 * u, 600 * u), (cx - 30 * u, 620 * u)],
                  fill=p["hair"])
    if p["hat"] == "cap":
        d.pieslice([cx - 110 * u, 200 * u, cx + 150 * u, 380 * u], 180, 360, fill=(70, 60, 50))
        d.rectangle([cx - 150 * u, 285 * u, cx + 20 * u, 300 * u], fill=(60, 50, 44))
    elif p["hat"] == "top":
        d.rectangle([cx - 80 * u, 100 * u, cx + 130 * u, 280 * u], fill=(24, 24, 28))
        d.rectangle([cx - 130 * u, 270 * u, cx + 180 * u, 295 * u], fill=(24, 24, 28))
    elif p["hat"] == "scarf":
        d.pieslice([cx - 120 * u, 200 * u, cx + 160 * u, 440 * u], 170, 370, fill=(180, 40, 50))
        for k in range(6):
            d.ellipse([cx - 80 * u + k * 40 * u, 260 * u, cx - 66 * u + k * 40 * u, 274 * u], fill=(246, 230, 160))
    # Attribute in the foreground.
    prop = p["prop"]
    if prop == "chisel":
        d.line([(cx - 300 * u, 980 * u), (cx - 160 * u, 780 * u)], fill=(150, 150, 156), width=int(24 * u))
        d.rectangle([cx - 200 * u, 860 * u, cx - 120 * u, 990 * u], fill=(120, 86, 56))
    elif prop == "watch":
        d.ellipse([cx - 290 * u, 820 * u, cx - 170 * u, 940 * u], fill=(214, 176, 84))
        d.ellipse([cx - 275 * u, 835 * u, cx - 185 * u, 925 * u], fill=(246, 240, 222))
        d.line([(cx - 230 * u, 880 * u), (cx - 230 * u, 850 * u)], fill=(30, 30, 30), width=int(6 * u))
        d.line([(cx - 230 * u, 880 * u), (cx - 205 * u, 890 * u)], fill=(30, 30, 30), width=int(6 * u))
    elif prop == "brush":
        d.line([(cx - 320 * u, 990 * u), (cx - 180 * u, 760 * u)], fill=(150, 100, 60), width=int(16 * u))
        d.ellipse([cx - 200 * u, 730 * u, cx - 160 * u, 790 * u], fill=(40, 90, 160))
    elif prop == "book":
        d.polygon([(cx - 320 * u, 900 * u), (cx - 160 * u, 860 * u), (cx - 150 * u, 990 * u), (cx - 310 * u, 1000 * u)],
                  fill=(120, 40, 40))
        d.line([(cx - 240 * u, 880 * u), (cx - 230 * u, 995 * u)], fill=(230, 220, 190), width=int(6 * u))
    elif prop == "spoon":
        d.line([(cx - 300 * u, 1000 * u), (cx - 200 * u, 800 * u)], fill=(170, 120, 70), width=int(18 * u))
        d.ellipse([cx - 230 * u, 740 * u, cx - 170 * u, 820 * u], fill=(170, 120, 70))
    # Gilded frame.
    fw = int(W * 0.04)
    d.rectangle([0, 0, W - 1, H - 1], outline=(176, 136, 60), width=fw)
    d.rectangle([fw, fw, W - fw, H - fw], outline=(120, 90, 40), width=max(1, int(6 * s)))
    layer, ld = overlay(img)
    for _ in range(200):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        ld.line([(x, y), (x + W * 0.02, y + rng.uniform(-3, 3))], fill=(255, 255, 255, 12), width=max(1, int(3 * s)))
    img = flatten(img, layer)
    return finish(img, rng, s, blur=1.0, noise=12, vig=0.5)
