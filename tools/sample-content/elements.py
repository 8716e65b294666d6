"""Building blocks of the town's pictures: houses, towers, trees, the bridge."""

import math

from paint import arc_points, mix, shade

ROOF_TILES = [(158, 62, 44), (176, 78, 52), (140, 56, 42), (120, 64, 50), (168, 92, 60)]
WALLS = [(236, 224, 200), (226, 206, 170), (240, 232, 216), (214, 190, 160), (230, 214, 186),
         (200, 210, 206), (236, 212, 190)]
STONE = (196, 184, 160)


def window_grid(draw, rng, x0, y0, x1, y1, cols, rows, colour, lit=None, lit_share=0.0, frame=None):
    """Evenly spaced windows; with lit set, some of them glow at night."""
    cw = (x1 - x0) / cols
    rh = (y1 - y0) / rows
    for r in range(rows):
        for c in range(cols):
            wx0 = x0 + c * cw + cw * 0.28
            wx1 = x0 + (c + 1) * cw - cw * 0.28
            wy0 = y0 + r * rh + rh * 0.22
            wy1 = y0 + (r + 1) * rh - rh * 0.25
            if wx1 - wx0 < 1 or wy1 - wy0 < 1:
                continue
            fill = lit if (lit and rng.random() < lit_share) else colour
            draw.rectangle([wx0, wy0, wx1, wy1], fill=fill, outline=frame)


def house(draw, rng, x, ground, w, h, wall=None, roof=None, night=False, light=1.0, floors=None):
    """A town house with a tiled roof; returns the roof ridge height."""
    wall = wall or rng.choice(WALLS)
    roof = roof or rng.choice(ROOF_TILES)
    wall = shade(wall, light)
    roof = shade(roof, light)
    draw.rectangle([x, ground - h, x + w, ground], fill=wall)
    # Side in shadow gives the facades some depth.
    draw.rectangle([x + w * 0.86, ground - h, x + w, ground], fill=shade(wall, 0.82))
    rh = h * rng.uniform(0.35, 0.55)
    over = w * 0.06
    draw.polygon([(x - over, ground - h), (x + w * rng.uniform(0.35, 0.65), ground - h - rh),
                  (x + w + over, ground - h)], fill=roof)
    floors = floors or max(1, min(4, int(h / (w * 0.45))))
    cols = max(1, int(w / (h / floors) * 0.9))
    glass = (48, 58, 70) if not night else (38, 40, 52)
    window_grid(draw, rng, x + w * 0.04, ground - h * 0.97, x + w * 0.84, ground - h * 0.05, cols, floors,
                shade(glass, light), lit=(255, 206, 120) if night else None, lit_share=0.55)
    return ground - h - rh


def chimney(draw, x, y, w, h, colour):
    draw.rectangle([x, y - h, x + w, y], fill=colour)
    draw.rectangle([x - w * 0.15, y - h - w * 0.3, x + w * 1.15, y - h], fill=shade(colour, 0.8))


def church(draw, x, ground, w, h, wall=(238, 228, 206), roof=(96, 118, 112), night=False, light=1.0):
    """The church of St George: nave with a gable, a dome and a bell tower."""
    wall = shade(wall, light)
    roof = shade(roof, light)
    nave_w = w * 0.62
    nave_h = h * 0.42
    nx = x + w * 0.34
    draw.rectangle([nx, ground - nave_h, nx + nave_w, ground], fill=wall)
    draw.polygon([(nx - w * 0.02, ground - nave_h), (nx + nave_w / 2, ground - nave_h - h * 0.14),
                  (nx + nave_w + w * 0.02, ground - nave_h)], fill=roof)
    # Dome on a drum above the nave.
    dx = nx + nave_w * 0.5
    drum_w = nave_w * 0.34
    drum_top = ground - nave_h - h * 0.22
    draw.rectangle([dx - drum_w / 2, drum_top, dx + drum_w / 2, ground - nave_h - h * 0.05], fill=wall)
    draw.pieslice([dx - drum_w * 0.55, drum_top - drum_w * 0.5, dx + drum_w * 0.55, drum_top + drum_w * 0.5],
                  180, 360, fill=roof)
    cross(draw, dx, drum_top - drum_w * 0.5, h * 0.06, (214, 176, 84))
    for i in range(3):
        ax = nx + nave_w * (0.18 + 0.32 * i)
        arch_window(draw, ax, ground - nave_h * 0.75, nave_w * 0.07, nave_h * 0.38, night)
    # Rose window on the gable.
    rx = nx + nave_w / 2
    ry = ground - nave_h - h * 0.05
    rr = h * 0.035
    draw.ellipse([rx - rr, ry - rr, rx + rr, ry + rr], fill=(180, 60, 60) if not night else (255, 190, 110),
                 outline=shade(wall, 0.7), width=max(1, int(rr / 5)))
    # Bell tower on the left.
    tw = w * 0.26
    tx = x + w * 0.06
    th = h * 0.78
    draw.rectangle([tx, ground - th, tx + tw, ground], fill=wall)
    draw.rectangle([tx + tw * 0.82, ground - th, tx + tw, ground], fill=shade(wall, 0.84))
    for level in range(3):
        ly = ground - th * (0.25 + 0.22 * level)
        draw.line([(tx, ly), (tx + tw, ly)], fill=shade(wall, 0.78), width=max(1, int(h / 220)))
    arch_window(draw, tx + tw / 2, ground - th * 0.86, tw * 0.16, th * 0.11, night, bell=True)
    draw.polygon([(tx - tw * 0.08, ground - th), (tx + tw / 2, ground - th - h * 0.22),
                  (tx + tw * 1.08, ground - th)], fill=roof)
    cross(draw, tx + tw / 2, ground - th - h * 0.22, h * 0.07, (214, 176, 84))
    # Door.
    arch_window(draw, nx + nave_w / 2, ground - nave_h * 0.02, nave_w * 0.09, nave_h * 0.36, False,
                colour=(92, 60, 40))


def arch_window(draw, cx, bottom, half_w, height, night, bell=False, colour=None):
    colour = colour or ((255, 200, 120) if night else (52, 60, 72))
    if bell:
        colour = (40, 34, 30)
    draw.rectangle([cx - half_w, bottom - height + half_w, cx + half_w, bottom], fill=colour)
    draw.pieslice([cx - half_w, bottom - height, cx + half_w, bottom - height + 2 * half_w], 180, 360, fill=colour)
    if bell:
        draw.pieslice([cx - half_w * 0.6, bottom - height * 0.65, cx + half_w * 0.6, bottom - height * 0.1],
                      180, 360, fill=(190, 150, 60))


def cross(draw, x, base, size, colour):
    t = max(1, size * 0.12)
    draw.rectangle([x - t / 2, base - size, x + t / 2, base], fill=colour)
    draw.rectangle([x - size * 0.32, base - size * 0.72 - t / 2, x + size * 0.32, base - size * 0.72 + t / 2],
                   fill=colour)


def clock_face(draw, cx, cy, r, face=(246, 240, 222), hands=(30, 30, 34), rim=(190, 150, 70), hour=10.2,
               minute=9.5):
    draw.ellipse([cx - r * 1.12, cy - r * 1.12, cx + r * 1.12, cy + r * 1.12], fill=rim)
    draw.ellipse([cx - r, cy - r, cx + r, cy + r], fill=face)
    for i in range(12):
        a = math.radians(i * 30)
        inner = r * (0.78 if i % 3 == 0 else 0.86)
        draw.line([(cx + math.sin(a) * inner, cy - math.cos(a) * inner),
                   (cx + math.sin(a) * r * 0.95, cy - math.cos(a) * r * 0.95)],
                  fill=hands, width=max(1, int(r / (10 if i % 3 == 0 else 22))))
    ha = math.radians(hour * 30)
    ma = math.radians(minute * 30)
    draw.line([(cx, cy), (cx + math.sin(ha) * r * 0.5, cy - math.cos(ha) * r * 0.5)], fill=hands,
              width=max(1, int(r / 9)))
    draw.line([(cx, cy), (cx + math.sin(ma) * r * 0.78, cy - math.cos(ma) * r * 0.78)], fill=hands,
              width=max(1, int(r / 16)))
    draw.ellipse([cx - r * 0.07, cy - r * 0.07, cx + r * 0.07, cy + r * 0.07], fill=hands)


def clock_tower(draw, cx, ground, w, h, wall=(222, 204, 170), roof=(120, 52, 40), night=False, light=1.0):
    """The clock tower of 1789: square shaft, clock storey, pyramid roof."""
    wall = shade(wall, light)
    roof = shade(roof, light)
    x0 = cx - w / 2
    draw.rectangle([x0, ground - h * 0.72, x0 + w, ground], fill=wall)
    draw.rectangle([x0 + w * 0.8, ground - h * 0.72, x0 + w, ground], fill=shade(wall, 0.83))
    # Stone courses.
    for i in range(1, 14):
        y = ground - h * 0.72 * i / 14
        draw.line([(x0, y), (x0 + w, y)], fill=shade(wall, 0.9), width=max(1, int(h / 500)))
    # Clock storey, slightly wider.
    cw = w * 1.14
    cy0 = ground - h * 0.88
    draw.rectangle([cx - cw / 2, cy0, cx + cw / 2, ground - h * 0.72], fill=shade(wall, 1.05))
    draw.rectangle([cx - cw / 2, ground - h * 0.735, cx + cw / 2, ground - h * 0.72], fill=shade(wall, 0.7))
    clock_face(draw, cx - w * 0.04, (cy0 + ground - h * 0.72) / 2, w * 0.34,
               face=(255, 236, 180) if night else (246, 240, 222))
    draw.polygon([(cx - cw * 0.58, cy0), (cx, ground - h * 1.0), (cx + cw * 0.58, cy0)], fill=roof)
    draw.line([(cx, ground - h), (cx, ground - h * 1.06)], fill=(200, 160, 70), width=max(1, int(w / 30)))
    draw.ellipse([cx - w * 0.04, ground - h * 1.08, cx + w * 0.04, ground - h * 1.04], fill=(214, 176, 84))
    for i in range(3):
        arch_window(draw, cx - w * 0.04, ground - h * (0.12 + 0.2 * i), w * 0.08, h * 0.08, night)
    # Door at the foot.
    arch_window(draw, cx - w * 0.04, ground, w * 0.16, h * 0.11, False, colour=(84, 56, 38))


def tree(draw, rng, x, ground, size, leaf=(70, 110, 60), trunk=(84, 64, 48), light=1.0, autumn=False):
    """A leafy tree from overlapping blobs, lit from the upper left."""
    draw.rectangle([x - size * 0.06, ground - size * 0.9, x + size * 0.06, ground], fill=shade(trunk, light))
    palette = [leaf]
    if autumn:
        palette = [(196, 120, 40), (214, 160, 52), (170, 80, 36), (150, 110, 40)]
    for i in range(14):
        base = rng.choice(palette)
        ang = rng.uniform(0, math.tau)
        dist = rng.uniform(0, size * 0.45)
        bx = x + math.cos(ang) * dist
        by = ground - size * 1.05 + math.sin(ang) * dist * 0.8
        r = size * rng.uniform(0.24, 0.38)
        lift = 0.75 + 0.5 * ((x - bx) + (ground - size - by)) / size
        c = shade(base, max(0.45, min(1.2, lift)) * light)
        draw.ellipse([bx - r, by - r, bx + r, by + r], fill=c)


def poplar(draw, rng, x, ground, size, leaf=(64, 100, 56), light=1.0):
    draw.rectangle([x - size * 0.03, ground - size * 0.4, x + size * 0.03, ground], fill=shade((80, 60, 44), light))
    for i in range(9):
        by = ground - size * (0.35 + 0.08 * i)
        r = size * (0.17 - 0.012 * i)
        draw.ellipse([x - r + rng.uniform(-2, 2), by - r * 1.5, x + r, by + r * 1.5],
                     fill=shade(leaf, light * rng.uniform(0.8, 1.05)))


def willow(draw, rng, x, ground, size, light=1.0):
    draw.line([(x, ground), (x + size * 0.05, ground - size * 0.8)], fill=shade((90, 72, 52), light),
              width=max(2, int(size * 0.09)))
    for i in range(40):
        a = rng.uniform(-1.2, 1.2)
        sx = x + math.sin(a) * size * 0.45
        sy = ground - size * (0.95 - abs(a) * 0.2)
        length = size * rng.uniform(0.4, 0.75)
        c = shade(mix((110, 140, 70), (150, 170, 90), rng.random()), light)
        draw.line([(sx, sy), (sx + math.sin(a) * size * 0.1, sy + length)], fill=c, width=max(1, int(size / 28)))


def stone_bridge(draw, x0, x1, deck_y, hump, water_y, span_frac=0.56, stone=STONE, light=1.0, snow=False):
    """The old hump-backed bridge: one high arch, parapets, stone courses.

    Returns the centre and radii of the arch opening for the caller's
    reflections and details.
    """
    stone = shade(stone, light)
    w = x1 - x0
    cx = (x0 + x1) / 2
    # Deck line rises to the crown.
    deck = []
    n = 60
    for i in range(n + 1):
        t = i / n
        x = x0 + w * t
        y = deck_y - hump * math.sin(math.pi * t) ** 1.4
        deck.append((x, y))
    rx = w * span_frac / 2
    ry = (water_y - (deck_y - hump)) * 0.78
    arch = arc_points(cx, water_y, rx, ry, 180, 360, 60)  # left to right over the top
    # Deck left to right, down the right bank, back along the arch, down the left bank.
    body = deck + [(x1, water_y)] + list(reversed(arch)) + [(x0, water_y)]
    draw.polygon(body, fill=stone)
    # Voussoirs radiating round the arch.
    dark = shade(stone, 0.78)
    for i in range(1, 28):
        a = math.radians(180 + 180 * i / 28)
        ix = cx + rx * math.cos(a)
        iy = water_y + ry * math.sin(a)
        ox = cx + rx * 1.1 * math.cos(a)
        oy = water_y + ry * 1.13 * math.sin(a)
        draw.line([(ix, iy), (ox, oy)], fill=dark, width=max(1, int(w / 900)))
    outer = arc_points(cx, water_y, rx * 1.1, ry * 1.13, 180, 360, 60)
    draw.line(outer, fill=dark, width=max(1, int(w / 700)))
    # Horizontal courses on the spandrels.
    for k in range(1, 7):
        y = water_y - (water_y - deck_y) * k / 7
        for side in (-1, 1):
            xa = cx + side * rx * 1.12
            xb = x0 if side < 0 else x1
            draw.line([(xa, y), (xb, y)], fill=shade(stone, 0.88), width=max(1, int(w / 1400)))
    # Parapet.
    # Parapet: a band standing on the deck, its coping stones a shade lighter.
    par = [(x, y - hump * 0.2) for x, y in deck]
    draw.polygon(deck + list(reversed(par)), fill=shade(stone, 1.04))
    draw.line(par, fill=shade(stone, 1.15), width=max(1, int(hump * 0.05)))
    draw.line(deck, fill=shade(stone, 0.82), width=max(1, int(hump * 0.03)))
    if snow:
        draw.line([(x, y - hump * 0.2) for x, y in deck], fill=(246, 248, 252), width=max(2, int(hump * 0.1)))
    # Dark water line under the arch.
    draw.line([(cx - rx, water_y), (cx + rx, water_y)], fill=shade(stone, 0.5), width=max(1, int(w / 500)))
    return cx, water_y, rx, ry


def crenellated_wall(draw, x0, x1, top, bottom, colour, merlon_w, light=1.0):
    colour = shade(colour, light)
    draw.rectangle([x0, top, x1, bottom], fill=colour)
    x = x0
    toggle = True
    while x < x1:
        if toggle:
            draw.rectangle([x, top - merlon_w * 0.9, min(x1, x + merlon_w), top], fill=colour)
        x += merlon_w
        toggle = not toggle
    for k in range(1, 6):
        y = top + (bottom - top) * k / 6
        draw.line([(x0, y), (x1, y)], fill=shade(colour, 0.88), width=max(1, int(merlon_w / 14)))


def fortress_tower(draw, cx, top, bottom, w, colour, light=1.0, roof=None):
    colour = shade(colour, light)
    crenellated_wall(draw, cx - w / 2, cx + w / 2, top, bottom, colour, w / 7)
    draw.rectangle([cx + w * 0.28, top, cx + w / 2, bottom], fill=shade(colour, 0.82))
    for i in range(2):
        y = top + (bottom - top) * (0.3 + i * 0.3)
        draw.rectangle([cx - w * 0.05, y, cx + w * 0.05, y + (bottom - top) * 0.1], fill=(40, 36, 34))
    if roof:
        draw.polygon([(cx - w * 0.62, top - w * 0.12), (cx, top - w * 1.0), (cx + w * 0.62, top - w * 0.12)],
                     fill=shade(roof, light))


def market_stall(draw, rng, x, ground, w, h, stripe, produce):
    """Stall with a striped awning and crates of fruit and vegetables."""
    post = (110, 84, 60)
    draw.rectangle([x, ground - h, x + w * 0.03, ground], fill=post)
    draw.rectangle([x + w * 0.97, ground - h, x + w, ground], fill=post)
    # Awning.
    top = ground - h
    aw = h * 0.22
    n = 8
    for i in range(n):
        c = stripe if i % 2 == 0 else (246, 242, 232)
        draw.polygon([(x - w * 0.04 + (w * 1.08) * i / n, top), (x - w * 0.04 + (w * 1.08) * (i + 1) / n, top),
                      (x - w * 0.06 + (w * 1.12) * (i + 1) / n, top + aw),
                      (x - w * 0.06 + (w * 1.12) * i / n, top + aw)], fill=c)
        sx = x - w * 0.06 + (w * 1.12) * (i + 0.5) / n
        r = w * 1.12 / n / 2
        draw.pieslice([sx - r, top + aw - r, sx + r, top + aw + r], 0, 180, fill=c)
    # Table with crates.
    table_y = ground - h * 0.38
    draw.rectangle([x, table_y, x + w, table_y + h * 0.06], fill=(150, 112, 76))
    draw.rectangle([x + w * 0.04, table_y + h * 0.06, x + w * 0.96, ground], fill=(120, 90, 64))
    crates = 4
    cw = w * 0.92 / crates
    for i in range(crates):
        cx0 = x + w * 0.04 + i * cw
        draw.rectangle([cx0 + cw * 0.05, table_y - h * 0.12, cx0 + cw * 0.95, table_y], fill=(176, 132, 86),
                       outline=(120, 86, 56))
        colour = produce[i % len(produce)]
        for k in range(9):
            fx = cx0 + cw * rng.uniform(0.18, 0.82)
            fy = table_y - h * rng.uniform(0.1, 0.16)
            r = cw * rng.uniform(0.09, 0.13)
            draw.ellipse([fx - r, fy - r, fx + r, fy + r], fill=shade(colour, rng.uniform(0.8, 1.1)))


def person(draw, x, ground, h, coat, skin=(224, 184, 150), hat=None, arms_up=False):
    """A simple figure seen from afar."""
    head = h * 0.13
    draw.ellipse([x - head / 2, ground - h, x + head / 2, ground - h + head], fill=skin)
    draw.rounded_rectangle([x - h * 0.13, ground - h + head * 1.05, x + h * 0.13, ground - h * 0.42],
                           radius=h * 0.05, fill=coat)
    draw.polygon([(x - h * 0.15, ground - h * 0.45), (x + h * 0.15, ground - h * 0.45), (x + h * 0.2, ground - h * 0.12),
                  (x - h * 0.2, ground - h * 0.12)], fill=shade(coat, 0.85))
    draw.line([(x - h * 0.06, ground - h * 0.12), (x - h * 0.07, ground)], fill=(50, 46, 52), width=max(1, int(h / 14)))
    draw.line([(x + h * 0.06, ground - h * 0.12), (x + h * 0.07, ground)], fill=(50, 46, 52), width=max(1, int(h / 14)))
    if arms_up:
        draw.line([(x - h * 0.12, ground - h * 0.78), (x - h * 0.28, ground - h * 1.0)], fill=coat, width=max(1, int(h / 14)))
        draw.line([(x + h * 0.12, ground - h * 0.78), (x + h * 0.28, ground - h * 1.0)], fill=coat, width=max(1, int(h / 14)))
    if hat:
        draw.rectangle([x - head * 0.7, ground - h + head * 0.05, x + head * 0.7, ground - h + head * 0.18], fill=hat)
        draw.rectangle([x - head * 0.45, ground - h - head * 0.3, x + head * 0.45, ground - h + head * 0.1], fill=hat)


def lamp_post(draw, x, ground, h, night):
    draw.line([(x, ground), (x, ground - h)], fill=(40, 42, 46), width=max(1, int(h / 30)))
    draw.rectangle([x - h * 0.05, ground - h - h * 0.1, x + h * 0.05, ground - h],
                   fill=(255, 220, 150) if night else (60, 62, 66))
