#!/usr/bin/env python3
"""Makes the eight cars and six spoilers of the game: assets/models/Araba<N>.glb and
assets/models/Ruzgarlik<K>.glb, and the model children of scenes/prefabs/Araba<N>.json (body, glass,
wheels, the three light objects, the two plates and the spoiler mount with its six spoilers). The root
of each prefab (collider, rigid body, handling fields, tags) and its child Carpisma are kept as they
stand. Run from anywhere: python3 tools/models/make_cars.py

A body is lofted through cross-sections along the car (z, rear to front). Each car gives its belt line
(the top of the lower body: bonnet, waist, boot deck) and how far the cabin has risen above it (0 no
cabin, 1 the full roof) as key points along z; the wheel arches are cut by raising the underside over
each wheel. Windows are the faces of the cabin band and of the slopes of the roof (windscreen, rear
window). Units: metres; the car's origin is the prefab's (wheel centres at the prefab's positions)."""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gltf_writer import Mesh, normalize, sub, cross, write_glb  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
MODELS = os.path.join(ROOT, "assets", "models")
PREFABS = os.path.join(ROOT, "scenes", "prefabs")
PLATE_TEXT = "34 CD 34"

# Materials of the model files. "Boya" is the paint: it takes the body object's scene material. Each
# material of a node is one draw call, so the trim shares a few: dark plastic, chrome, clear and red
# lenses.
MATERIALS = {
    "Boya": {"color": (0.55, 0.56, 0.58, 1.0), "metallic": 0.3, "roughness": 0.35},
    "Cam": {"color": (0.1, 0.13, 0.17, 1.0), "metallic": 0.0, "roughness": 0.05},
    "Koyu": {"color": (0.07, 0.07, 0.08, 1.0), "roughness": 0.8},
    "Krom": {"color": (0.78, 0.79, 0.8, 1.0), "metallic": 1.0, "roughness": 0.2},
    "FarCam": {"color": (0.78, 0.8, 0.82, 1.0), "roughness": 0.1},
    "StopCam": {"color": (0.38, 0.03, 0.03, 1.0), "roughness": 0.2},
    "FarIsik": {"color": (1.0, 0.97, 0.86, 1.0), "emissive": (1.0, 0.97, 0.86)},
    "StopIsik": {"color": (1.0, 0.06, 0.04, 1.0), "emissive": (1.0, 0.06, 0.04)},
    "GeriIsik": {"color": (1.0, 1.0, 1.0, 1.0), "emissive": (1.0, 1.0, 1.0)},
    "Lastik": {"color": (0.06, 0.06, 0.065, 1.0), "roughness": 0.95},
    "Jant": {"color": (0.72, 0.73, 0.75, 1.0), "metallic": 0.9, "roughness": 0.3},
    "Plaka": {"color": (0.97, 0.97, 0.95, 1.0), "roughness": 0.5},
    "Karbon": {"color": (0.09, 0.09, 0.1, 1.0), "metallic": 0.3, "roughness": 0.4},
    "Vurgu": {"color": (0.8, 0.05, 0.05, 1.0), "metallic": 0.2, "roughness": 0.4},
}

TRACK = 0.78        # wheel centre x, m (the prefabs' wheel positions)
AXLE = 1.3          # wheel centre z, m, front and rear


def car(length, width, bottom, roof, belt, cabin, wheel_y, radius, tyre, spoiler_on_roof, pillars, extras=(),
        lamps=(0.3, 0.11), grille=(0.5, 0.12)):
    """lamps: headlight width and height, m; grille: its width as a share of the gap between the
    headlights, and its height, m."""
    return dict(length=length, width=width, bottom=bottom, roof=roof, belt=belt, cabin=cabin,
                wheel_y=wheel_y, radius=radius, tyre=tyre, spoiler_on_roof=spoiler_on_roof, pillars=pillars,
                extras=set(extras), lamps=lamps, grille=grille)


# belt: (z, height of the belt line); cabin: (z, 0..1 risen), both rear to front.
SALOON_BELT = [(-2.175, 0.44), (-1.95, 0.54), (1.0, 0.5), (1.55, 0.41), (2.175, 0.3)]
SALOON_CABIN = [(-2.175, 0), (-1.3, 0), (-0.62, 1), (0.32, 1), (1.1, 0)]
CARS = {
    # a compact hatchback: short, tall, steep tailgate
    1: car(3.9, 1.72, -0.22, 1.04,
           [(-1.95, 0.42), (-1.75, 0.5), (0.6, 0.48), (1.25, 0.4), (1.95, 0.28)],
           [(-1.95, 0), (-1.86, 0.6), (-1.62, 0.97), (-1.45, 1), (0.05, 1), (0.78, 0)],
           -0.12, 0.31, 0.2, True, [-0.45], lamps=(0.24, 0.13), grille=(0.8, 0.07)),
    # a three-box saloon
    2: car(4.35, 1.76, -0.22, 1.0, SALOON_BELT, SALOON_CABIN, -0.12, 0.32, 0.21, False, [-0.15], lamps=(0.34, 0.1), grille=(0.9, 0.1)),
    # the saloon raised for rough ground: taller, guarded, big tyres, rack and spare wheel
    22: car(4.4, 1.8, -0.06, 1.2, [(z, h + 0.16) for z, h in SALOON_BELT],
            [(-2.2, 0), (-1.3, 0), (-0.7, 1), (0.32, 1), (1.05, 0)],
            -0.22, 0.36, 0.3, False, [-0.2], extras=("flares", "rack", "bullbar"),
            lamps=(0.26, 0.14), grille=(0.9, 0.16)),
    # a sports coupé: long bonnet, low fastback roof
    3: car(4.3, 1.8, -0.24, 0.8,
           [(-2.15, 0.36), (-1.85, 0.44), (0.8, 0.4), (1.5, 0.28), (2.15, 0.16)],
           [(-2.15, 0), (-1.75, 0), (-0.55, 1), (0.0, 1), (0.85, 0)],
           -0.12, 0.32, 0.22, False, [], extras=("vents",),
           lamps=(0.4, 0.07), grille=(1.6, 0.08)),
    # an estate: the roof runs to a near-upright tailgate, roof rails
    4: car(4.45, 1.78, -0.22, 1.03,
           [(-2.225, 0.46), (-2.0, 0.53), (1.0, 0.5), (1.55, 0.42), (2.225, 0.3)],
           [(-2.225, 0), (-2.13, 0.85), (-1.98, 1), (0.3, 1), (1.05, 0)],
           -0.12, 0.33, 0.21, True, [-0.75, -0.4], extras=("rails",),
           lamps=(0.32, 0.11), grille=(0.7, 0.11)),
    # a one-box van: tall, short bonnet, long windscreen
    5: car(4.3, 1.8, -0.2, 1.45,
           [(-2.15, 0.5), (-2.0, 0.56), (1.2, 0.53), (1.65, 0.46), (2.15, 0.36)],
           [(-2.15, 0), (-2.07, 0.92), (-1.94, 1), (0.85, 1), (1.72, 0)],
           -0.12, 0.33, 0.22, True, [-0.9, 0.1], lamps=(0.26, 0.16), grille=(0.6, 0.09)),
    # a pickup: cab up front, covered load bed behind
    6: car(4.6, 1.82, -0.18, 1.22,
           [(-2.3, 0.56), (-2.12, 0.6), (1.3, 0.58), (1.78, 0.5), (2.3, 0.4)],
           [(-2.3, 0), (-0.62, 0), (-0.52, 1), (0.45, 1), (1.2, 0)],
           -0.12, 0.34, 0.24, False, [], extras=("bed", "flares"),
           lamps=(0.28, 0.17), grille=(1.0, 0.17)),
    # a mid-engined supercar: nose low, cabin forward, long rear deck
    7: car(4.35, 1.86, -0.27, 0.7,
           [(-2.175, 0.34), (-1.95, 0.4), (-0.7, 0.38), (0.75, 0.33), (1.3, 0.36), (1.8, 0.22), (2.175, 0.06)],
           [(-2.175, 0), (-1.35, 0), (-0.55, 1), (0.05, 1), (1.0, 0)],
           -0.12, 0.34, 0.26, False, [], extras=("vents", "intakes"),
           lamps=(0.42, 0.055), grille=(1.9, 0.07)),
}
ORDER = [1, 2, 22, 3, 4, 5, 6, 7]


def interp(keys, z):
    """Piecewise smooth (smoothstep between key points) through (z, value) keys."""
    if z <= keys[0][0]:
        return keys[0][1]
    for (z0, v0), (z1, v1) in zip(keys, keys[1:]):
        if z <= z1:
            t = (z - z0) / (z1 - z0) if z1 > z0 else 1.0
            t = t * t * (3 - 2 * t)
            return v0 + (v1 - v0) * t
    return keys[-1][1]


def lerp(a, b, t):
    return a + (b - a) * t


class Body:
    """The lofted body of one car: stations along z, each a half cross-section of HALF points."""

    HALF = 11  # points from the bottom centre up the right side to the roof centre

    def __init__(self, shape):
        self.s = shape
        self.rear, self.front = -shape["length"] / 2, shape["length"] / 2
        zs = set()
        steps = int(shape["length"] / 0.07)
        for i in range(steps + 1):
            zs.add(round(self.rear + shape["length"] * i / steps, 4))
        for axle in (-AXLE, AXLE):  # dense around the arches so they are round
            arch = self.arch_radius()
            for i in range(-8, 9):
                z = axle + arch * i / 8
                if self.rear < z < self.front:
                    zs.add(round(z, 4))
        for z in (self.rear + 0.03, self.front - 0.03, self.rear + 0.1, self.front - 0.1):
            zs.add(round(z, 4))
        self.zs = sorted(zs)

    def arch_radius(self):
        return self.s["radius"] + 0.06

    def half_width(self, z):
        w = self.s["width"] / 2
        t_rear = min(1.0, (z - self.rear) / 0.3)
        t_front = min(1.0, (self.front - z) / 0.35)
        t = min(t_rear, t_front)
        return w * (0.9 + 0.1 * math.sin(t * math.pi / 2))

    def bottom(self, z):
        s = self.s
        y = s["bottom"] + 0.07 * max(0.0, 1 - (z - self.rear) / 0.2) + 0.07 * max(0.0, 1 - (self.front - z) / 0.2)
        arch = self.arch_radius()
        for axle in (-AXLE, AXLE):
            dz = z - axle
            if abs(dz) < arch:
                y = max(y, s["wheel_y"] + math.sqrt(arch * arch - dz * dz))
        return y

    def belt(self, z):
        return max(interp(self.s["belt"], z), self.bottom(z) + 0.14)

    def cabin(self, z):
        return max(0.0, min(1.0, interp(self.s["cabin"], z)))

    def top(self, z):
        belt = self.belt(z)
        return belt + self.cabin(z) * (self.s["roof"] - belt)

    def half_section(self, z):
        """(x, y) from the bottom centre to the top centre on the right side."""
        w, yb, belt, c = self.half_width(z), self.bottom(z), self.belt(z), self.cabin(z)
        top = self.top(z)
        rise = min(1.0, c * 3.0)
        roof_w = w - 0.17 if self.s["roof"] - belt > 0.45 else w - 0.2
        lower = [(0.0, yb), (w * 0.9, yb), (w * 0.985, yb + 0.05), (w, lerp(yb, belt, 0.55)),
                 (w * 0.99, belt - 0.05), (w * 0.955, belt)]
        bonnet = [(w * 0.92, belt + 0.008), (w * 0.82, belt + 0.022), (w * 0.62, belt + 0.035),
                  (w * 0.32, belt + 0.044), (0.0, belt + 0.047)]
        cab = [(w * 0.935, belt + 0.015), (roof_w, max(belt + 0.03, top - 0.07)), (roof_w - 0.07, top),
               (roof_w * 0.5, top + 0.025), (0.0, top + 0.03)]
        upper = [(lerp(b[0], k[0], rise), lerp(b[1], k[1], rise)) for b, k in zip(bonnet, cab)]
        return lower + upper

    def ring(self, z):
        half = self.half_section(z)
        right = [(x, y, z) for x, y in half]
        left = [(-x, y, z) for x, y in reversed(half[1:-1])]
        return right + left  # closed: last joins first

    def segment_material(self, j, z0, z1):
        """The material of the band between half-section points j and j+1, from station z0 to z1."""
        c0, c1 = self.cabin(z0), self.cabin(z1)
        cm = (c0 + c1) / 2
        slope = abs(c1 - c0) / max(z1 - z0, 1e-6)
        zm = (z0 + z1) / 2
        near_end = zm - self.rear < 0.16 or self.front - zm < 0.16
        if j == 0 or j == 1:
            return "Koyu"
        if j == 2 and near_end:
            return "Koyu"
        if j == 6 and cm > 0.3:
            if any(abs(zm - p) < 0.06 for p in self.s["pillars"]):
                return "Boya"
            if slope > 0.9:  # the pillar beside the windscreen and the rear window
                return "Boya"
            return "Cam"
        if j >= 8 and slope > 0.8 and 0.06 < cm < 0.97:
            return "Cam"
        return "Boya"


def loft(mesh_for, body):
    """Adds the body's faces to the meshes that mesh_for(material) returns."""
    rings = [body.ring(z) for z in body.zs]
    n = len(rings[0])
    half = Body.HALF
    # Smooth normals: the sum of the normals of the faces around each grid point.
    normals = [[[0.0, 0.0, 0.0] for _ in range(n)] for _ in rings]
    faces = []
    for i in range(len(rings) - 1):
        for k in range(n):
            k1 = (k + 1) % n
            a, b, c, d = rings[i][k], rings[i + 1][k], rings[i + 1][k1], rings[i][k1]
            nrm = cross(sub(c, a), sub(d, b))
            centre = [(a[t] + b[t] + c[t] + d[t]) / 4 for t in range(3)]
            mid_y = (body.bottom(centre[2]) + body.top(centre[2])) / 2
            outward = (centre[0], centre[1] - mid_y, 0.0)
            flip = nrm[0] * outward[0] + nrm[1] * outward[1] < 0
            if flip:
                nrm = (-nrm[0], -nrm[1], -nrm[2])
            for (ii, kk) in ((i, k), (i + 1, k), (i + 1, k1), (i, k1)):
                for t in range(3):
                    normals[ii][kk][t] += nrm[t]
            j = k if k < half - 1 else (n - k - 1)  # the band's index on the right half
            faces.append((i, k, k1, flip, body.segment_material(j, body.zs[i], body.zs[i + 1])))
    for i, k, k1, flip, material in faces:
        corners = [(i, k), (i + 1, k), (i + 1, k1), (i, k1)]
        if flip:
            corners.reverse()
        pos = [rings[a][b] for a, b in corners]
        nor = [normalize(tuple(normals[a][b])) or (0.0, 1.0, 0.0) for a, b in corners]
        mesh_for(material).add_indexed(material, pos, nor, [(0, 0), (1, 0), (1, 1), (0, 1)], [(0, 1, 2), (0, 2, 3)])
    # End caps: fans from the middle of the first and last ring.
    for ring, facing in ((rings[0], -1.0), (rings[-1], 1.0)):
        cx = sum(p[0] for p in ring) / n
        cy = sum(p[1] for p in ring) / n
        cz = ring[0][2]
        for k in range(n):
            a, b = ring[k], ring[(k + 1) % n]
            tri = ((cx, cy, cz), a, b)
            nrm = cross(sub(tri[1], tri[0]), sub(tri[2], tri[0]))
            if nrm[2] * facing < 0:
                tri = (tri[0], tri[2], tri[1])
            mesh_for("Boya").add_triangle("Boya", *tri)


def rotate_x(p, angle):
    c, s = math.cos(angle), math.sin(angle)
    return (p[0], p[1] * c - p[2] * s, p[1] * s + p[2] * c)


def revolve_x(mesh, material, profile, segments, flip=False):
    """A surface of revolution about the x axis through profile points (x, radius), smooth shaded."""
    rings = []
    for i in range(segments + 1):
        a = 2 * math.pi * i / segments
        rings.append([(x, r * math.cos(a), r * math.sin(a)) for x, r in profile])
    for i in range(segments):
        for k in range(len(profile) - 1):
            a, b, c, d = rings[i][k], rings[i][k + 1], rings[i + 1][k + 1], rings[i + 1][k]
            quad = (a, b, c, d)
            nrm = cross(sub(c, a), sub(d, b))
            centre = [sum(p[t] for p in quad) / 4 for t in range(3)]
            if (nrm[1] * centre[1] + nrm[2] * centre[2] < 0) != flip:
                quad = (d, c, b, a)
            mesh.add_quad(material, *quad)


def disc_x(mesh, material, x, radius, segments, facing, inner=0.0):
    """A disc (or a ring from `inner`) in the plane at x, facing +x (facing 1) or -x."""
    for i in range(segments):
        a0, a1 = 2 * math.pi * i / segments, 2 * math.pi * (i + 1) / segments
        p0 = (x, radius * math.cos(a0), radius * math.sin(a0))
        p1 = (x, radius * math.cos(a1), radius * math.sin(a1))
        if inner > 0:
            q0 = (x, inner * math.cos(a0), inner * math.sin(a0))
            q1 = (x, inner * math.cos(a1), inner * math.sin(a1))
            quad = (q0, p0, p1, q1)
            if cross(sub(quad[2], quad[0]), sub(quad[3], quad[1]))[0] * facing < 0:
                quad = tuple(reversed(quad))
            mesh.add_quad(material, *quad)
        else:
            tri = ((x, 0.0, 0.0), p0, p1)
            if cross(sub(p0, tri[0]), sub(p1, tri[0]))[0] * facing < 0:
                tri = (tri[0], p1, p0)
            mesh.add_triangle(material, *tri)


def oriented_box(mesh, material, centre, size, angle_x=0.0, angle_y=0.0):
    """A box rotated about x (then y), centred at `centre`."""
    hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
    cy, sy = math.cos(angle_y), math.sin(angle_y)

    def place(p):
        p = rotate_x(p, angle_x)
        p = (p[0] * cy + p[2] * sy, p[1], -p[0] * sy + p[2] * cy)
        return (p[0] + centre[0], p[1] + centre[1], p[2] + centre[2])

    v = [place((sx * hx, sy_ * hy, sz * hz)) for sx in (-1, 1) for sy_ in (-1, 1) for sz in (-1, 1)]
    for f in [(4, 6, 7, 5), (0, 1, 3, 2), (2, 3, 7, 6), (0, 4, 5, 1), (1, 5, 7, 3), (0, 2, 6, 4)]:
        mesh.add_quad(material, *(v[i] for i in f))


def wheel(car):
    """Tyre and five-spoke rim about the x axis, the rim's face toward +x (the right side's outside)."""
    m = Mesh()
    r, w = car["radius"], car["tyre"]
    chunky = "flares" in car["extras"] and w >= 0.28
    rim = r * (0.62 if chunky else 0.68)
    shoulder = 0.045 if chunky else 0.03
    profile = [(w / 2 - 0.01, rim), (w / 2, rim + (r - rim) * 0.45), (w / 2 - shoulder * 0.4, r - shoulder * 0.6),
               (w / 2 - shoulder, r), (-w / 2 + shoulder, r), (-w / 2 + shoulder * 0.4, r - shoulder * 0.6),
               (-w / 2, rim + (r - rim) * 0.45), (-w / 2 + 0.01, rim)]
    revolve_x(m, "Lastik", profile, 20)
    if chunky:  # tread blocks
        for i in range(18):
            a = 2 * math.pi * i / 18
            for side in (-1, 1):
                oriented_box(m, "Lastik", rotate_x((side * w * 0.22, r + 0.008, 0.0), a),
                             (w * 0.4, 0.035, 0.07), angle_x=a + side * 0.12)
    face = w / 2 - 0.02
    disc_x(m, "Lastik", face - 0.06, rim, 20, 1)               # the dark well behind the spokes
    disc_x(m, "Lastik", -w / 2 + 0.01, rim, 20, -1)           # the inner side
    disc_x(m, "Jant", face, rim, 24, 1, inner=rim * 0.84)     # the rim's lip
    revolve_x(m, "Jant", [(face - 0.06, rim * 0.84), (face, rim * 0.84)], 24, flip=True)
    spokes = 6 if chunky else 5
    for i in range(spokes):
        a = 2 * math.pi * i / spokes
        oriented_box(m, "Jant", rotate_x((face - 0.025, rim * 0.45, 0.0), a), (0.03, rim * 0.8, rim * 0.22),
                     angle_x=a)
    disc_x(m, "Jant", face + 0.004, rim * 0.2, 12, 1)          # the hub cap
    return m


def lamp(mesh, material, x, y, z, size, facing, proud):
    """A lamp lens on an end face: a thin box standing `proud` metres out of the face at z."""
    w, h = size
    oriented_box(mesh, material, (x, y, z + facing * proud / 2), (w, h, proud))


def end_points(body):
    """Where the lamps, plates and grille go on the two end faces."""
    s = body.s
    out = {}
    for name, z in (("rear", body.rear), ("front", body.front)):
        zz = z + (0.03 if name == "rear" else -0.03)
        out[name] = dict(z=z, w=body.half_width(zz), bottom=body.bottom(zz), belt=body.belt(zz), top=body.top(zz))
    out["front"]["lamp_y"] = out["front"]["belt"] - 0.075
    out["rear"]["lamp_y"] = out["rear"]["belt"] - 0.08 if body.cabin(body.rear + 0.05) < 0.3 else out["rear"]["belt"] + 0.05
    out["wheel_y"] = s["wheel_y"]
    return out


def build_car(number):
    s = CARS[number]
    body = Body(s)
    govde, cam, teker = Mesh(), Mesh(), wheel(s)
    stop, geri, far, plaka = Mesh(), Mesh(), Mesh(), Mesh()
    loft(lambda material: cam if material == "Cam" else govde, body)
    ends = end_points(body)
    front, rear = ends["front"], ends["rear"]

    # Bumpers: a band across each end, standing a little out of it.
    bumper_material = "Koyu" if s["extras"] & {"flares", "bed"} else "Boya"
    for e, facing in ((front, 1), (rear, -1)):
        h = 0.16
        y = e["bottom"] + 0.02 + h / 2
        oriented_box(govde, bumper_material, (0, y, e["z"] + facing * 0.01), (e["w"] * 1.78, h, 0.12))
        oriented_box(govde, "Koyu", (0, e["bottom"] + 0.03, e["z"] + facing * 0.02), (e["w"] * 1.55, 0.05, 0.12))

    # Front: headlights, grille, plate.
    fy = front["lamp_y"]
    lamp_w, lamp_h = s["lamps"]
    for side in (-1, 1):
        x = side * (front["w"] - 0.06 - lamp_w / 2)
        lamp(govde, "FarCam", x, fy, front["z"], (lamp_w, lamp_h), 1, 0.012)
        lamp(far, "FarIsik", x, fy, front["z"], (lamp_w * 0.96, lamp_h * 0.9), 1, 0.02)
    # The grille between the headlights (a share of the gap; over 1 a low intake across the nose).
    share, grille_h = s["grille"]
    gap = front["w"] * 2 - 2 * (lamp_w + 0.1)
    low = share > 1.0
    grille_w = front["w"] * 2 * 0.85 * min(share, 2.0) / 2.0 if low else gap * share
    grille_y = front["bottom"] + 0.22 + grille_h / 2 if low else fy
    if not low:
        grille_y = min(fy, front["belt"] - 0.02 - grille_h / 2)
    lamp(govde, "Koyu", 0, grille_y, front["z"], (grille_w, grille_h), 1, 0.008)
    if number in (1, 2, 22, 4, 6):
        lamp(govde, "Krom", 0, grille_y + grille_h / 2 + 0.008, front["z"], (grille_w, 0.014), 1, 0.012)

    # Rear: tail lamps, reversing lamps, plate.
    ry = rear["lamp_y"]
    tail_w = 0.28 if number != 7 else 0.4
    for side in (-1, 1):
        x = side * (rear["w"] - 0.05 - tail_w / 2)
        lamp(govde, "StopCam", x, ry, rear["z"], (tail_w, 0.11), -1, 0.012)
        lamp(stop, "StopIsik", x, ry, rear["z"], (tail_w * 0.95, 0.1), -1, 0.02)
        rx = side * (rear["w"] - 0.05 - tail_w - 0.07)
        lamp(govde, "FarCam", rx, ry, rear["z"], (0.1, 0.07), -1, 0.012)
        lamp(geri, "GeriIsik", rx, ry, rear["z"], (0.095, 0.065), -1, 0.02)

    # Mirrors at the foot of the windscreen.
    base = next((z for z in reversed(body.zs) if body.cabin(z) > 0.15), 0.5)
    for side in (-1, 1):
        mz = base - 0.12
        mx = side * (body.half_width(mz) + 0.03)
        oriented_box(govde, "Boya", (mx, body.belt(mz) + 0.1, mz), (0.11, 0.09, 0.07))
        oriented_box(govde, "Koyu", (mx - side * 0.06, body.belt(mz) + 0.06, mz), (0.1, 0.04, 0.04))

    extras = s["extras"]
    if "flares" in extras:  # plastic wheel-arch guards following the arches
        for axle in (-AXLE, AXLE):
            arch = body.arch_radius()
            steps = 10
            for side in (-1, 1):
                for i in range(steps):
                    a0, a1 = math.pi * i / steps, math.pi * (i + 1) / steps
                    p = [(axle - arch * math.cos(a), s["wheel_y"] + arch * math.sin(a)) for a in (a0, a1)]
                    x = side * (body.half_width(axle) + 0.005)
                    xo = side * (body.half_width(axle) + 0.05)
                    out = 0.09
                    q = [(axle - (arch + out) * math.cos(a), s["wheel_y"] + (arch + out) * math.sin(a)) for a in (a0, a1)]
                    quad = [(xo, p[0][1], p[0][0]), (xo, p[1][1], p[1][0]), (xo, q[1][1], q[1][0]), (xo, q[0][1], q[0][0])]
                    n = cross(sub(quad[2], quad[0]), sub(quad[3], quad[1]))
                    if n[0] * side < 0:
                        quad.reverse()
                    govde.add_quad("Koyu", *quad)
                    under = [(x, p[0][1], p[0][0]), (xo, p[0][1], p[0][0]), (xo, p[1][1], p[1][0]), (x, p[1][1], p[1][0])]
                    n = cross(sub(under[2], under[0]), sub(under[3], under[1]))
                    if n[1] * math.sin((a0 + a1) / 2) > 0:
                        under.reverse()
                    govde.add_quad("Koyu", *under)
    if "rack" in extras or "rails" in extras:
        roof_zs = [z for z in body.zs if body.cabin(z) > 0.98]
        z0, z1 = roof_zs[0] + 0.1, roof_zs[-1] - 0.1
        top = s["roof"] + 0.03
        rail_x = body.half_width((z0 + z1) / 2) - 0.24
        for side in (-1, 1):
            oriented_box(govde, "Koyu" if "rack" in extras else "Krom", (side * rail_x, top + 0.05, (z0 + z1) / 2),
                         (0.04, 0.03, z1 - z0))
            for z in (z0 + 0.05, z1 - 0.05):
                oriented_box(govde, "Koyu", (side * rail_x, top + 0.02, z), (0.05, 0.05, 0.05))
        if "rack" in extras:
            for k in range(4):
                z = lerp(z0 + 0.1, z1 - 0.1, k / 3)
                oriented_box(govde, "Koyu", (0, top + 0.07, z), (rail_x * 2, 0.025, 0.035))
    if "bullbar" in extras:
        y = front["bottom"] + 0.3
        for side in (-1, 1):
            oriented_box(govde, "Krom", (side * 0.35, y, front["z"] + 0.14), (0.05, 0.42, 0.05))
        oriented_box(govde, "Krom", (0, y + 0.18, front["z"] + 0.14), (0.75, 0.05, 0.05))
        oriented_box(govde, "Krom", (0, y - 0.05, front["z"] + 0.14), (0.75, 0.04, 0.04))
        oriented_box(govde, "Koyu", (0, front["bottom"] + 0.02, front["z"] - 0.25), (1.0, 0.03, 0.6))
    if "bed" in extras:  # the rim of the load bed and the cab's back
        cab_back = next(z for z in body.zs if body.cabin(z) > 0.9)
        z0, z1 = rear["z"] + 0.05, cab_back - 0.08
        y = body.belt((z0 + z1) / 2) + 0.06
        w = body.half_width((z0 + z1) / 2) - 0.04
        for side in (-1, 1):
            oriented_box(govde, "Koyu", (side * w, y, (z0 + z1) / 2), (0.06, 0.05, z1 - z0))
        oriented_box(govde, "Koyu", (0, y, z0 + 0.03), (w * 2, 0.05, 0.06))
        oriented_box(govde, "Koyu", (0, y - 0.015, (z0 + z1) / 2), (w * 2 - 0.1, 0.02, z1 - z0 - 0.1))
    if "vents" in extras:  # side gills behind the front wheels
        for side in (-1, 1):
            for k in range(3):
                z = AXLE - body.arch_radius() - 0.12 - k * 0.07
                y = (body.bottom(z) + body.belt(z)) / 2 + 0.02
                oriented_box(govde, "Koyu", (side * (body.half_width(z) - 0.005), y, z), (0.02, 0.12, 0.03))
    if "intakes" in extras:  # the mid-engine's intakes ahead of the rear wheels
        for side in (-1, 1):
            z = -AXLE + body.arch_radius() + 0.25
            y = (body.bottom(z) + body.belt(z)) / 2 + 0.03
            oriented_box(govde, "Koyu", (side * (body.half_width(z) - 0.01), y, z), (0.03, 0.16, 0.36))

    # The plate: a white panel with a dark frame, its front face spanning the texture's square, the
    # text reading left to right from in front (the car's left is the reader's right).
    pw, ph = 0.52, 0.12
    hx, hy = pw / 2, ph / 2
    plaka.add_quad("Plaka", (hx, -hy, 0.006), (hx, hy, 0.006), (-hx, hy, 0.006), (-hx, -hy, 0.006),
                   uvs=((0, 1), (0, 0), (1, 0), (1, 1)))
    oriented_box(plaka, "Koyu", (0, 0, -0.006), (pw + 0.02, ph + 0.02, 0.014))

    nodes = [("Govde", govde, None), ("Cam", cam, None), ("Teker", teker, (TRACK, s["wheel_y"], AXLE)),
             ("Stoplar", stop, None), ("GeriIsiklar", geri, None), ("OnFarlar", far, None),
             ("Plaka", plaka, (0, 0, front["z"]))]
    write_glb(os.path.join(MODELS, f"Araba{number}.glb"), f"Araba{number}", nodes, MATERIALS)
    return body, ends


def spoiler(kind):
    """Spoiler k sits on its mount at y = 0, centred, its trailing edge toward -z; 1.5 m wide."""
    m = Mesh()
    half = 0.72

    def wing(y, chord, thickness, angle, z=0.0, width=half * 2):
        oriented_box(m, "Karbon", (0, y, z), (width, thickness, chord), angle_x=angle)

    def stand(x, height, z=0.0, lean=0.0):
        oriented_box(m, "Karbon" if kind in (1, 6) else "Krom", (x, height / 2, z), (0.035, height, 0.08), angle_x=lean)

    def endplate(x, y, h, chord, z=0.0):
        oriented_box(m, "Karbon", (x, y, z), (0.015, h, chord))

    if kind == 1:  # ducktail lip
        oriented_box(m, "Karbon", (0, 0.03, -0.02), (half * 2, 0.06, 0.2))
        oriented_box(m, "Karbon", (0, 0.07, -0.1), (half * 2, 0.03, 0.08), angle_x=-0.5)
    elif kind == 2:  # low wing on two posts
        for x in (-0.45, 0.45):
            stand(x, 0.14)
        wing(0.155, 0.24, 0.03, -0.12)
    elif kind == 3:  # tall racing wing on swan necks, with endplates
        for x in (-0.3, 0.3):
            stand(x, 0.36, z=0.02, lean=0.15)
        wing(0.37, 0.3, 0.03, -0.18, z=-0.04)
        for x in (-half, half):
            endplate(x, 0.36, 0.14, 0.34, z=-0.04)
        oriented_box(m, "Vurgu", (0, 0.4, -0.19), (half * 2, 0.035, 0.012))
    elif kind == 4:  # wide wing with big endplates
        for x in (-0.5, 0.5):
            stand(x, 0.22)
        wing(0.23, 0.28, 0.035, -0.14)
        for x in (-half - 0.02, half + 0.02):
            endplate(x, 0.2, 0.2, 0.36)
    elif kind == 5:  # two decks between endplates
        for x in (-0.55, 0.55):
            stand(x, 0.16)
        wing(0.17, 0.26, 0.03, -0.1)
        wing(0.29, 0.2, 0.025, -0.22, z=-0.06)
        for x in (-half, half):
            endplate(x, 0.22, 0.22, 0.32, z=-0.02)
    elif kind == 6:  # whale tail with a red lip
        oriented_box(m, "Karbon", (0, 0.06, -0.05), (half * 2, 0.12, 0.16))
        oriented_box(m, "Karbon", (0, 0.13, -0.12), (half * 2 + 0.06, 0.03, 0.34), angle_x=-0.08)
        oriented_box(m, "Vurgu", (0, 0.16, -0.29), (half * 2 + 0.06, 0.05, 0.02))
        for x in (-half - 0.03, half + 0.03):
            endplate(x, 0.12, 0.1, 0.36, z=-0.12)
    write_glb(os.path.join(MODELS, f"Ruzgarlik{kind}.glb"), f"Ruzgarlik{kind}", [("Ruzgarlik", m, None)], MATERIALS)


def r(v):
    return [round(x, 3) + 0.0 for x in v]


def model_children(number, body, ends):
    s = CARS[number]
    name = f"Araba{number}"

    def mesh(node, **more):
        return {"model": name, "node": node, **more}

    wheel_names = [("TekerOnSol", -1, 1), ("TekerOnSag", 1, 1), ("TekerArkaSol", -1, -1), ("TekerArkaSag", 1, -1)]
    wheels = []
    for wheel_name, side, end in wheel_names:
        jant = {"name": "Jant", "mesh": mesh("Teker")}
        if side < 0:
            jant["rotation"] = [0, 180, 0]
        wheels.append({"name": wheel_name, "position": r([side * TRACK, s["wheel_y"], end * AXLE]), "children": [jant]})
    front, rear = ends["front"], ends["rear"]
    # The front plate on the bumper, the rear one on the tail above it.
    plates = [
        {"name": "PlakaOn", "position": r([0, front["bottom"] + 0.1, front["z"] + 0.072]),
         "mesh": mesh("Plaka", text=PLATE_TEXT)},
        {"name": "PlakaArka", "position": r([0, rear["bottom"] + 0.27, rear["z"] - 0.004]), "rotation": [0, 180, 0],
         "mesh": mesh("Plaka", text=PLATE_TEXT)},
    ]
    if s["spoiler_on_roof"]:
        roof_zs = [z for z in body.zs if body.cabin(z) > 0.97]
        mz = roof_zs[0] + 0.12
        mount = [0, body.top(mz) + 0.025, mz]
        width = (body.half_width(mz) - 0.2) / 0.72
    else:
        mz = rear["z"] + 0.22
        mount = [0, body.belt(mz) + 0.04, mz]
        width = (body.half_width(mz) - 0.08) / 0.72
    spoilers = [{"name": f"Ruzgarlik{k}", "active": False, "mesh": {"model": f"Ruzgarlik{k}", "node": "Ruzgarlik"}}
                for k in range(1, 7)]
    return [
        {"name": "Govde", "note": "The body: its material is the paint.", "mesh": mesh("Govde", material="GriMat")},
        {"name": "Cam", "mesh": mesh("Cam")},
        None,  # Carpisma, kept as it stands
        *wheels,
        {"name": "Stoplar", "note": "Brake lights, lit while active.", "active": False, "mesh": mesh("Stoplar")},
        {"name": "GeriIsiklar", "note": "Reversing lights, lit while active.", "active": False, "mesh": mesh("GeriIsiklar")},
        {"name": "OnFarlar", "note": "Headlights, lit while active.", "active": False, "mesh": mesh("OnFarlar")},
        *plates,
        {"name": "RuzgarlikYeri", "note": "The spoiler mount; one of the six spoilers is shown at a time.",
         "position": r(mount), "scale": r([min(width, 1.15), 1, 1]), "children": spoilers},
    ]


def update_prefab(number, body, ends):
    path = os.path.join(PREFABS, f"Araba{number}.json")
    with open(path, encoding="utf-8") as f:
        prefab = json.load(f)
    keep = next(c for c in prefab["children"] if c["name"] == "Carpisma")
    children = model_children(number, body, ends)
    children[children.index(None)] = keep
    prefab["children"] = children
    with open(path, "w", encoding="utf-8") as f:
        json.dump(prefab, f, indent=2, ensure_ascii=False)
        f.write("\n")


def main():
    os.makedirs(MODELS, exist_ok=True)
    for number in ORDER:
        body, ends = build_car(number)
        update_prefab(number, body, ends)
    for kind in range(1, 7):
        spoiler(kind)


if __name__ == "__main__":
    main()
