"""The city's moving life: traffic cars on loops round the blocks in the right-hand lane, pedestrians
on loops round the buildings' pavements, and street props (bins, boxes, barrels) that stand still until
tapped. make_sehir.py puts the traffic and the pedestrians in the traffic density group.

Every loop is a route object whose children are its waypoints (what PedestrianController follows and
MyCarPath draws in the debug view). The followers of one loop share one speed and are spread evenly
along it, so none ever catches up with another; loops round neighbouring blocks keep to their own
lanes (8 m apart) and pavements, so they never meet. A loop is left out where it would start a level
with traffic in the car's lane, or drive through what a level or the scenery puts on the road.
"""
import math

from common import component, obj, vec
from city_layout import BLOCK, CURB, GRID, ROAD_WIDTH, block_center, kind

LANE = 4.0  # metres from the road's centre line to a lane's centre
CORNER_RADIUS = 6.0  # metres: traffic rounds each corner on an arc of this radius
CORNER_POINTS = 4  # waypoints on each corner's arc
CARS_PER_LOOP = 6
TRAFFIC_SPEEDS = [8.0, 9.0, 10.0, 11.0]  # m/s (29 to 40 km/h), one per loop
PAVEMENT_RINGS = [(38.2, 1), (39.3, -1)]  # (half-side in metres, 1 clockwise / -1 the other way)
WALKERS_PER_RING = 2
WALK_SPEEDS = [1.1, 1.3, 1.5]  # m/s
KEEP_CLEAR = 6.0  # metres: no loop passes nearer than this to a point that must stay clear

CAR_COLOURS = ["TrafikKirmizi", "TrafikMavi", "TrafikBeyaz", "TrafikSari", "TrafikYesil", "TrafikGri"]
SHIRTS = ["Gomlek1", "Gomlek2", "Gomlek3", "Gomlek4", "Gomlek5", "Gomlek6"]
TROUSERS = ["Pantolon1", "Pantolon2", "Pantolon3"]
SKINS = ["Ten1", "Ten2", "Ten3"]
HAIR = ["Sac1", "Sac2", "Sac3"]

MATERIALS = {
    "TrafikYesil": {"color": [0.2, 0.5, 0.3, 1]}, "TrafikGri": {"color": [0.45, 0.47, 0.5, 1]},
    "Gomlek1": {"color": [0.8, 0.2, 0.2, 1]}, "Gomlek2": {"color": [0.2, 0.45, 0.8, 1]},
    "Gomlek3": {"color": [0.95, 0.85, 0.3, 1]}, "Gomlek4": {"color": [0.25, 0.6, 0.35, 1]},
    "Gomlek5": {"color": [0.92, 0.92, 0.9, 1]}, "Gomlek6": {"color": [0.55, 0.3, 0.6, 1]},
    "Pantolon1": {"color": [0.15, 0.18, 0.3, 1]}, "Pantolon2": {"color": [0.3, 0.3, 0.32, 1]},
    "Pantolon3": {"color": [0.45, 0.36, 0.25, 1]},
    "Ten1": {"color": [0.93, 0.76, 0.62, 1]}, "Ten2": {"color": [0.75, 0.55, 0.4, 1]},
    "Ten3": {"color": [0.45, 0.3, 0.22, 1]},
    "Sac1": {"color": [0.12, 0.09, 0.07, 1]}, "Sac2": {"color": [0.45, 0.3, 0.15, 1]},
    "Sac3": {"color": [0.8, 0.7, 0.45, 1]},
    "CopYesil": {"color": [0.15, 0.42, 0.25, 1]}, "VarilMavi": {"color": [0.15, 0.3, 0.65, 1]},
    "VarilTuruncu": {"color": [0.9, 0.4, 0.1, 1]},
}

ROAD_TOP = 0.1  # the asphalt's surface
TRAFFIC_GUIDE = [0.2, 0.6, 1.0, 1.0]
WALK_GUIDE = [1.0, 0.75, 0.1, 1.0]


def yaw_of(dx, dz):
    return math.degrees(math.atan2(dx, dz)) % 360


def block_loop(i, j):
    """The right-hand lane round block (i, j), clockwise from above (north on its west side, east on
    its north side, ...), each corner rounded: a closed list of (x, z)."""
    cx, cz = block_center(i, j)
    h = 50.0 - LANE
    corners = [((cx - h, cz + h), (0, 1), (1, 0)), ((cx + h, cz + h), (1, 0), (0, -1)),
               ((cx + h, cz - h), (0, -1), (-1, 0)), ((cx - h, cz - h), (-1, 0), (0, 1))]
    points = []
    r = CORNER_RADIUS
    for (x, z), din, dout in corners:
        ox, oz = x - din[0] * r + dout[0] * r, z - din[1] * r + dout[1] * r
        for k in range(CORNER_POINTS):
            t = math.pi / 2 * k / (CORNER_POINTS - 1)
            points.append((ox - dout[0] * r * math.cos(t) + din[0] * r * math.sin(t),
                           oz - dout[1] * r * math.cos(t) + din[1] * r * math.sin(t)))
    return points


def ring_loop(i, j, half, direction):
    """A square walk round the block's pavement, `half` metres out from its centre."""
    cx, cz = block_center(i, j)
    square = [(cx - half, cz - half), (cx - half, cz + half), (cx + half, cz + half), (cx + half, cz - half)]
    return square if direction > 0 else list(reversed(square))


def segments(points):
    return [(points[k], points[(k + 1) % len(points)]) for k in range(len(points))]


def distance_to_segment(p, a, b):
    ax, az = a
    bx, bz = b
    dx, dz = bx - ax, bz - az
    t = max(0.0, min(1.0, ((p[0] - ax) * dx + (p[1] - az) * dz) / (dx * dx + dz * dz)))
    return math.hypot(p[0] - ax - t * dx, p[1] - az - t * dz)


def passes_near(points, clear):
    return any(distance_to_segment(p, a, b) < KEEP_CLEAR for p in clear for a, b in segments(points))


def spread(points, count, offset):
    """`count` places evenly along the closed loop, the first `offset` of a spacing in: each as
    (x, z, yaw, index of the waypoint ahead)."""
    lengths = [math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in segments(points)]
    total = sum(lengths)
    places = []
    for n in range(count):
        s = (n + offset) * total / count
        k = 0
        while s >= lengths[k]:
            s -= lengths[k]
            k += 1
        (ax, az), (bx, bz) = segments(points)[k]
        f = s / lengths[k]
        places.append((ax + f * (bx - ax), az + f * (bz - az), yaw_of(bx - ax, bz - az), (k + 1) % len(points)))
    return places


def route(name, points, y, color):
    return obj(name, components=[component("MyCarPath", {"lineColor": color})],
               children=[obj(f"N{k}", (x, y, z)) for k, (x, z) in enumerate(points)])


def traffic_loops(clear):
    """One group per block whose loop keeps clear: its route and its cars."""
    groups = []
    n = 0
    for i in range(8):
        for j in range(8):
            points = block_loop(i, j)
            if passes_near(points, clear):
                continue
            group = f"Trafik{i}_{j}"
            speed = TRAFFIC_SPEEDS[n % len(TRAFFIC_SPEEDS)]
            cars = []
            for c, (x, z, yaw, ahead) in enumerate(spread(points, CARS_PER_LOOP, 0.5 * ((i + j) % 2))):
                colour = CAR_COLOURS[(n * CARS_PER_LOOP + c) % len(CAR_COLOURS)]
                cars.append({"prefab": "TrafikArabasi", "name": f"Araba{c + 1}", "position": vec(x, ROAD_TOP, z),
                             "rotation": vec(0, yaw, 0),
                             "fields": {"PedestrianController": {"m_blok": f"TrafikSistemi/Arabalar/{group}/Rota",
                                                                 "speed": speed, "currentNode": ahead}},
                             "overrides": {"Kasa": {"mesh": {"shape": "box", "size": [1.9, 0.7, 4.3],
                                                             "material": colour}}}})
            groups.append(obj(group, note=f"{CARS_PER_LOOP} cars at {speed:g} m/s round block {i},{j}",
                              children=[route("Rota", points, ROAD_TOP, TRAFFIC_GUIDE)] + cars))
            n += 1
    return obj("Arabalar", note="Traffic: a loop in the right-hand lane round each block that keeps clear.",
               children=groups)


def pedestrian_loops(clear):
    """Walkers round every built block whose pavement walks keep clear (of the free-drive spawn)."""
    groups = []
    n = 0
    for i in range(8):
        for j in range(8):
            if kind(i, j) != "buildings" or any(passes_near(ring_loop(i, j, half, 1), clear)
                                                for half, _ in PAVEMENT_RINGS):
                continue
            children = []
            for r, (half, direction) in enumerate(PAVEMENT_RINGS):
                points = ring_loop(i, j, half, direction)
                name = f"Rota{r + 1}"
                children.append(route(name, points, CURB, WALK_GUIDE))
                for w, (x, z, yaw, ahead) in enumerate(spread(points, WALKERS_PER_RING, 0.3 * r + 0.1 * (n % 3))):
                    k = n * 7 + r * 3 + w
                    children.append({"prefab": "Yaya", "name": f"Yaya{r + 1}_{w + 1}", "position": vec(x, CURB, z),
                                     "rotation": vec(0, yaw, 0),
                                     "fields": {"PedestrianController": {
                                         "m_blok": f"TrafikSistemi/Yayalar/Kaldirim{i}_{j}/{name}",
                                         "speed": WALK_SPEEDS[k % len(WALK_SPEEDS)], "currentNode": ahead}},
                                     "overrides": clothes(k)})
            groups.append(obj(f"Kaldirim{i}_{j}", children=children))
            n += 1
    return obj("Yayalar", note="Pedestrians: two walks round each built block's pavement, one each way.",
               children=groups)


def clothes(k):
    shirt, trousers = SHIRTS[k % len(SHIRTS)], TROUSERS[(k // 2) % len(TROUSERS)]
    skin, hair = SKINS[(k // 3) % len(SKINS)], HAIR[(k // 5) % len(HAIR)]

    def part(shape, size, material):
        return {"mesh": {"shape": shape, "size": size, "material": material}}
    return {"BacakSol": part("box", [0.16, 0.88, 0.2], trousers), "BacakSag": part("box", [0.16, 0.88, 0.2], trousers),
            "Govde": part("capsule", [0.44, 0.66, 0.26], shirt),
            "KolSol": part("box", [0.11, 0.6, 0.13], shirt), "KolSag": part("box", [0.11, 0.6, 0.13], shirt),
            "Bas": part("sphere", [0.22, 0.26, 0.23], skin), "Sac": part("sphere", [0.23, 0.14, 0.23], hair)}


PROPS = [
    ("Cop", "a bin", {"shape": "cylinder", "size": [0.6, 0.95, 0.6], "material": "CopYesil"},
     {"shape": "cylinder", "radius": 0.3, "height": 0.95}, 20),
    ("Kutu", "a box", {"shape": "box", "size": [0.8, 0.8, 0.8], "material": "Karton"},
     {"shape": "box", "size": [0.8, 0.8, 0.8]}, 8),
    ("Varil", "a barrel", {"shape": "cylinder", "size": [0.62, 0.9, 0.62], "material": "VarilMavi"},
     {"shape": "cylinder", "radius": 0.31, "height": 0.9}, 40),
]


def street_props():
    """Two or three props on every built block's pavement, a metre in from the kerb, clear of the
    lamps, trees, signs and walks."""
    children = []
    n = 0
    for i in range(8):
        for j in range(8):
            if kind(i, j) != "buildings":
                continue
            cx, cz = block_center(i, j)
            edge = BLOCK / 2 - 1.0
            spots = [(cx - 10, cz + edge), (cx + 10, cz - edge), (cx + edge, cz + 10)]
            for s, (x, z) in enumerate(spots[: 2 + (n % 2)]):
                name, what, mesh, collider, mass = PROPS[(n + s) % len(PROPS)]
                if name == "Varil" and (n + s) % 2:
                    mesh = dict(mesh, material="VarilTuruncu")
                height = mesh["size"][1]
                children.append({"prefab": "SokakEsyasi", "name": f"{name}{i}_{j}_{s + 1}", "note": what,
                                 "position": vec(x, CURB + height / 2, z), "mesh": mesh, "collider": collider,
                                 "body": {"mass": mass, "kinematic": True}})
            n += 1
    return obj("SokakEsyalari", note="Street props: still until tapped, then under physics.", children=children)


def keep_clear(starts, road_things, spawn):
    """The points no traffic loop may pass: where levels start the car (and its barrier), what levels
    and the scenery put on the roads, and the free-drive spawn."""
    points = []
    for x, z, heading in starts:
        yaw = math.radians(heading)
        for ahead in (-8, 0, 7):
            points.append((x + ahead * math.sin(yaw), z + ahead * math.cos(yaw)))
    points += road_things
    points.append(spawn)
    return points


def ground_points(group):
    """(x, z) of every object directly in `group` (whose parents stand at the origin), repeats
    included."""
    points = []
    for child in group.get("children", []):
        if "position" not in child:
            continue
        x, _, z = child["position"]
        dx, _, dz = child.get("step", [0, 0, 0])
        for k in range(child.get("repeat", 1)):
            points.append((x + k * dx, z + k * dz))
    return points


def level_starts(missions):
    """(x, z, heading) where each city mission places the car."""
    starts = []
    for root in missions["children"]:
        for c in root.get("components", []):
            if c["class"] == "GorevScripti":
                f = c["fields"]
                starts.append((f["PozisyonXdegeri"], f["PozisyonZdegeri"], f["RotasyonYdegeri"]))
    return starts


def child(group, name):
    return next(c for c in group["children"] if c.get("name") == name)
