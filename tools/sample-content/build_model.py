#!/usr/bin/python3
"""Builds the clock tower model, content/Models/clock-tower.gltf.

A glTF 2.0 file with its buffer embedded as base64: the tower is made of boxes
(plinth, shaft, clock storey, clock faces and hands, door, windows) under a
pyramid roof with a gilded spire, in a few plain materials. Units are metres;
the tower stands centred on the origin with its front (door) facing +z, as
glTF has a model's front, so a viewer sees the door first.
"""

import base64
import json
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(REPO, "content", "Models", "clock-tower.gltf")

# name -> (base colour RGBA, metallic, roughness)
MATERIALS = {
    "stone": ((0.87, 0.80, 0.67, 1.0), 0.0, 0.9),
    "stone-dark": ((0.70, 0.64, 0.53, 1.0), 0.0, 0.9),
    "roof": ((0.55, 0.20, 0.15, 1.0), 0.0, 0.7),
    "clock-face": ((0.97, 0.95, 0.88, 1.0), 0.0, 0.5),
    "iron": ((0.10, 0.10, 0.12, 1.0), 0.6, 0.4),
    "gold": ((0.85, 0.68, 0.30, 1.0), 0.9, 0.3),
    "wood": ((0.40, 0.26, 0.16, 1.0), 0.0, 0.8),
    "glass": ((0.15, 0.18, 0.24, 1.0), 0.1, 0.2),
}

BASE = -12.0  # ground level, so that the tower's middle sits near the origin


def sub(a, b):
    return tuple(a[i] - b[i] for i in range(3))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return sum(a[i] * b[i] for i in range(3))


def normalise(v):
    n = dot(v, v) ** 0.5
    return tuple(c / n for c in v)


class Mesh:
    """Triangles per material, flat-shaded, wound counter-clockwise outwards."""

    def __init__(self):
        self.parts = {name: ([], [], []) for name in MATERIALS}

    def polygon(self, material, points, centre):
        """A convex planar polygon; centre is a point inside the solid."""
        positions, normals, indices = self.parts[material]
        n = normalise(cross(sub(points[1], points[0]), sub(points[2], points[0])))
        if dot(n, sub(points[0], centre)) < 0:
            points = list(reversed(points))
            n = tuple(-c for c in n)
        start = len(positions)
        positions.extend(points)
        normals.extend([n] * len(points))
        for k in range(1, len(points) - 1):
            indices.extend([start, start + k, start + k + 1])

    def box(self, material, centre, size):
        cx, cy, cz = centre
        hx, hy, hz = (s / 2 for s in size)
        corners = {(i, j, k): (cx + i * hx, cy + j * hy, cz + k * hz) for i in (-1, 1) for j in (-1, 1) for k in (-1, 1)}
        faces = [
            [(1, -1, -1), (1, 1, -1), (1, 1, 1), (1, -1, 1)],
            [(-1, -1, -1), (-1, -1, 1), (-1, 1, 1), (-1, 1, -1)],
            [(-1, 1, -1), (-1, 1, 1), (1, 1, 1), (1, 1, -1)],
            [(-1, -1, -1), (1, -1, -1), (1, -1, 1), (-1, -1, 1)],
            [(-1, -1, 1), (1, -1, 1), (1, 1, 1), (-1, 1, 1)],
            [(-1, -1, -1), (-1, 1, -1), (1, 1, -1), (1, -1, -1)],
        ]
        for face in faces:
            self.polygon(material, [corners[c] for c in face], centre)

    def pyramid(self, material, base_y, half, height):
        apex = (0.0, base_y + height, 0.0)
        ring = [(-half, base_y, -half), (half, base_y, -half), (half, base_y, half), (-half, base_y, half)]
        inside = (0.0, base_y + height / 4, 0.0)
        for i in range(4):
            self.polygon(material, [ring[i], ring[(i + 1) % 4], apex], inside)
        self.polygon(material, ring, inside)


def tower():
    m = Mesh()
    y = BASE
    m.box("stone-dark", (0, y + 0.5, 0), (7.2, 1.0, 7.2))            # plinth
    m.box("stone", (0, y + 1.0 + 7.5, 0), (6.0, 15.0, 6.0))          # shaft
    for level in (y + 5.0, y + 10.0):                                 # string courses
        m.box("stone-dark", (0, level, 0), (6.2, 0.3, 6.2))
    m.box("stone-dark", (0, y + 16.25, 0), (6.7, 0.5, 6.7))          # cornice
    m.box("stone", (0, y + 18.5, 0), (6.6, 4.0, 6.6))                # clock storey
    m.box("stone-dark", (0, y + 20.7, 0), (7.0, 0.4, 7.0))           # eaves
    clock_y = y + 18.5
    for axis, sign in (("z", -1), ("z", 1), ("x", -1), ("x", 1)):
        def at(u, v, w):
            # u across the face to the right of one looking at it, v up, w outwards from the wall.
            return (sign * w, v, -sign * u) if axis == "x" else (sign * u, v, sign * w)

        def size(su, sv, sw):
            return (sw, sv, su) if axis == "x" else (su, sv, sw)

        m.box("gold", at(0, clock_y, 3.33), size(3.5, 3.5, 0.06))        # rim
        m.box("clock-face", at(0, clock_y, 3.37), size(3.1, 3.1, 0.06))  # dial
        m.box("iron", at(0, clock_y + 0.65, 3.42), size(0.16, 1.3, 0.04))  # minute hand at twelve
        m.box("iron", at(0.45, clock_y, 3.44), size(0.9, 0.22, 0.04))     # hour hand at three
        for k, wy in enumerate((y + 3.0, y + 8.0, y + 13.0)):
            if axis == "z" and sign == 1 and k == 0:
                continue  # the door takes the lowest window's place at the front
            m.box("glass", at(0, wy, 3.02), size(0.9, 1.6, 0.06))
    m.box("wood", (0, y + 2.4, 3.03), (1.6, 2.8, 0.08))               # door
    m.box("stone-dark", (0, y + 3.95, 3.05), (2.0, 0.3, 0.12))        # lintel
    m.pyramid("roof", y + 20.9, 3.7, 3.6)
    m.box("gold", (0, y + 25.0, 0), (0.16, 1.4, 0.16))                # spire
    m.box("gold", (0, y + 25.8, 0), (0.42, 0.42, 0.42))               # ball
    return m


def pack(mesh):
    """Lays the mesh out as one buffer and the glTF JSON that describes it."""
    blob = bytearray()
    views, accessors, primitives, materials = [], [], [], []

    def add_view(data, target):
        while len(blob) % 4:
            blob.append(0)
        views.append({"buffer": 0, "byteOffset": len(blob), "byteLength": len(data), "target": target})
        blob.extend(data)
        return len(views) - 1

    for name, (colour, metallic, roughness) in MATERIALS.items():
        positions, normals, indices = mesh.parts[name]
        if not indices:
            continue
        materials.append({"name": name, "pbrMetallicRoughness": {"baseColorFactor": list(colour),
                                                                 "metallicFactor": metallic,
                                                                 "roughnessFactor": roughness}})
        pos = add_view(b"".join(struct.pack("<3f", *p) for p in positions), 34962)
        nor = add_view(b"".join(struct.pack("<3f", *n) for n in normals), 34962)
        idx = add_view(struct.pack(f"<{len(indices)}H", *indices), 34963)
        lo = [min(p[i] for p in positions) for i in range(3)]
        hi = [max(p[i] for p in positions) for i in range(3)]
        accessors.append({"bufferView": pos, "componentType": 5126, "count": len(positions), "type": "VEC3",
                          "min": lo, "max": hi})
        accessors.append({"bufferView": nor, "componentType": 5126, "count": len(normals), "type": "VEC3"})
        accessors.append({"bufferView": idx, "componentType": 5123, "count": len(indices), "type": "SCALAR"})
        n = len(accessors)
        primitives.append({"attributes": {"POSITION": n - 3, "NORMAL": n - 2}, "indices": n - 1,
                           "material": len(materials) - 1, "mode": 4})
    while len(blob) % 4:
        blob.append(0)
    doc = {
        "asset": {"version": "2.0", "generator": "Lipograd sample content (tools/sample-content/build_model.py)"},
        "scene": 0,
        "scenes": [{"name": "Clock tower", "nodes": [0]}],
        "nodes": [{"name": "ClockTower", "mesh": 0}],
        "meshes": [{"name": "ClockTower", "primitives": primitives}],
        "materials": materials,
        "accessors": accessors,
        "bufferViews": views,
        "buffers": [{"byteLength": len(blob),
                     "uri": "data:application/octet-stream;base64," + base64.b64encode(bytes(blob)).decode("ascii")}],
    }
    return doc


def main(out=OUT):
    doc = pack(tower())
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
    tris = sum(a["count"] for a in doc["accessors"] if a["type"] == "SCALAR") // 3
    print(f"{out}: {tris} triangles, {len(doc['materials'])} materials")


if __name__ == "__main__":
    main(*sys.argv[1:])
