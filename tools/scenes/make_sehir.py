#!/usr/bin/env python3
"""Writes scenes/Sehir.json, the city: roads, blocks, the shore, the six scenery groups, the player's
car with its eight models, the 30 city missions and the 30 parking missions, and the on-screen
interface around them. Deterministic: the same script writes the same file (CTest's
sehir-generated holds the committed file to it).

    python3 tools/scenes/make_sehir.py [OUT]     # OUT defaults to scenes/Sehir.json
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from common import box_collider, component, mesh, obj, vec, write  # noqa: E402
from city_layout import (AIRFIELD, BEACH_SLOPE, BLOCK, CURB, GRID, LAND, LOTS, PARKS, PLAZA,  # noqa: E402
                         ROAD_WIDTH, SEA_FLOOR, SEA_LEVEL, SHORE_X, WATER_X, block_center, kind)
import city_missions as M  # noqa: E402
import city_life as life  # noqa: E402
import driven_car  # noqa: E402
import navigation as nav  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
rng = random.Random(1907)

CARS = [1, 2, 22, 3, 4, 5, 6, 7]  # garage order
MODEL = {1: "ArabaGolf1", 2: "ArabaGolf2", 22: "ArabaGolf2offroad", 3: "ArabaGolf3", 4: "ArabaGolf4",
         5: "ArabaGolf5", 6: "ArabaGolf6", 7: "ArabaGolf7"}
SPAWN = (-392.0 + 4.0, 0.6, -330.0)  # free drive starts in the south-west, facing north

MATERIALS = {
    "Cimen": {"color": [0.33, 0.55, 0.25, 1]},
    "Asfalt": {"color": [0.17, 0.17, 0.19, 1]},
    "SeritBeyaz": {"color": [0.92, 0.92, 0.88, 1]},
    "SeritSari": {"color": [0.95, 0.78, 0.15, 1]},
    "Kaldirim": {"color": [0.62, 0.6, 0.56, 1]},
    "Kum": {"color": [0.9, 0.82, 0.6, 1]},
    "Deniz": {"color": [0.12, 0.38, 0.62, 0.9]},
    "Beton": {"color": [0.55, 0.55, 0.55, 1]},
    "Cati": {"color": [0.3, 0.26, 0.24, 1]},
    "Bina1": {"color": [0.86, 0.8, 0.7, 1]}, "Bina2": {"color": [0.7, 0.45, 0.35, 1]},
    "Bina3": {"color": [0.55, 0.62, 0.7, 1]}, "Bina4": {"color": [0.92, 0.9, 0.86, 1]},
    "Bina5": {"color": [0.45, 0.5, 0.48, 1]}, "Bina6": {"color": [0.78, 0.68, 0.5, 1]},
    "Cam": {"color": [0.2, 0.28, 0.36, 1]},
    "AgacGovde": {"color": [0.4, 0.28, 0.18, 1]}, "Yaprak": {"color": [0.2, 0.45, 0.2, 1]},
    "Metal": {"color": [0.35, 0.36, 0.38, 1]}, "Lamba": {"color": [1.0, 0.95, 0.7, 1]},
    "TabelaMavi": {"color": [0.1, 0.3, 0.75, 1]}, "TabelaKirmizi": {"color": [0.8, 0.1, 0.1, 1]},
    "Ahsap": {"color": [0.6, 0.42, 0.25, 1]}, "KoniTuruncu": {"color": [1.0, 0.45, 0.05, 1]},
    "Altin": {"color": [1.0, 0.8, 0.1, 1]}, "Karton": {"color": [0.72, 0.55, 0.35, 1]},
    "Ucak": {"color": [0.9, 0.92, 0.95, 1]}, "Bariyer": {"color": [0.9, 0.15, 0.1, 1]},
    "Finis": {"color": [0.1, 0.75, 0.3, 1]}, "ParkCizgi": {"color": [1, 1, 1, 1]},
    "TrafikKirmizi": {"color": [0.75, 0.12, 0.1, 1]}, "TrafikMavi": {"color": [0.15, 0.3, 0.7, 1]},
    "TrafikBeyaz": {"color": [0.9, 0.9, 0.9, 1]}, "TrafikSari": {"color": [0.95, 0.8, 0.2, 1]},
    "Lastik": {"color": [0.08, 0.08, 0.08, 1]},
    "FarBeyaz": {"color": [1, 0.97, 0.85, 1]}, "StopKirmizi": {"color": [0.85, 0.05, 0.05, 1]},
    "BeyazMat": {"color": [0.95, 0.95, 0.95, 1]}, "GriMat": {"color": [0.55, 0.56, 0.58, 1]},
    "SariMat": {"color": [0.98, 0.82, 0.1, 1]}, "TuruncuMat": {"color": [0.98, 0.5, 0.1, 1]},
    "MaviMat": {"color": [0.12, 0.35, 0.85, 1]}, "YesilMat": {"color": [0.15, 0.65, 0.25, 1]},
    "KirmiziMat": {"color": [0.85, 0.08, 0.08, 1]}, "BordoMat": {"color": [0.45, 0.05, 0.1, 1]},
    "PembeMat": {"color": [0.95, 0.45, 0.7, 1]}, "MorMat": {"color": [0.5, 0.2, 0.7, 1]},
    "SiyahMat": {"color": [0.06, 0.06, 0.07, 1]},
}


def static_box(name, position, size, material, tag=None, rotation=None):
    return obj(name, position, rotation, tag=tag, mesh=mesh("box", size, material), collider=box_collider(size))


# What the wheels roll on collides by its triangles: a wheel's ray meets a triangle exactly, while
# against a box shape hundreds of metres long it lands a few millimetres off from one sub-step to the
# next, enough to rock a fast car and turn it off a straight road.
def ground_box(name, position, size, material):
    return obj(name, position, mesh=mesh("box", size, material), collider={"shape": "mesh"})


# ---- Scenery prefabs -----------------------------------------------------------------------------

PREFABS = {
    "SokakLambasi": obj("SokakLambasi", note="A street lamp: 6 m pole and its head.",
                        collider={"shape": "cylinder", "radius": 0.15, "height": 6.0, "center": [0, 3, 0]},
                        children=[obj("Direk", (0, 3, 0), mesh=mesh("cylinder", (0.25, 6, 0.25), "Metal")),
                                  obj("Bas", (0, 6.1, 0.6), mesh=mesh("box", (0.5, 0.25, 1.4), "Lamba"))]),
    "Agac": obj("Agac", note="A tree: trunk and crown.",
                collider={"shape": "cylinder", "radius": 0.3, "height": 3.0, "center": [0, 1.5, 0]},
                children=[obj("Govde", (0, 1.5, 0), mesh=mesh("cylinder", (0.5, 3, 0.5), "AgacGovde")),
                          obj("Tac", (0, 4.2, 0), mesh=mesh("sphere", (3.6, 3.2, 3.6), "Yaprak"))]),
    "Tabela": obj("Tabela", note="A traffic sign on a 2.6 m post.",
                  collider={"shape": "cylinder", "radius": 0.08, "height": 2.6, "center": [0, 1.3, 0]},
                  children=[obj("Direk", (0, 1.3, 0), mesh=mesh("cylinder", (0.12, 2.6, 0.12), "Metal")),
                            obj("Levha", (0, 2.6, 0), mesh=mesh("cylinder", (0.8, 0.06, 0.8), "TabelaMavi"),
                                rotation=(90, 0, 0))]),
    "Masa": obj("Masa", note="A picnic table with its benches.",
                collider=box_collider((1.8, 0.8, 1.8), center=(0, 0.4, 0)),
                children=[obj("Ust", (0, 0.75, 0), mesh=mesh("box", (1.8, 0.08, 0.9), "Ahsap")),
                          obj("Bacak", (0, 0.37, 0), mesh=mesh("box", (0.12, 0.74, 0.12), "Ahsap")),
                          obj("Bank1", (0, 0.45, 0.8), mesh=mesh("box", (1.8, 0.06, 0.3), "Ahsap")),
                          obj("Bank2", (0, 0.45, -0.8), mesh=mesh("box", (1.8, 0.06, 0.3), "Ahsap"))]),
    "YolKonisi": obj("YolKonisi", note="A road-works cone of the scenery (untagged: no mission counts it).",
                     collider={"shape": "cylinder", "radius": 0.2, "height": 0.75, "center": [0, 0.375, 0]},
                     mesh=mesh("cone", (0.45, 0.75, 0.45), "KoniTuruncu")),
}


# ---- Ground, roads, blocks, shore ------------------------------------------------------------------

def ground():
    """The land: grass on each rectangle of LAND, 1 m thick, its top at 0."""
    parts = [ground_box(name, ((x0 + x1) / 2, -0.5, (z0 + z1) / 2), (x1 - x0, 1, z1 - z0), "Cimen")
             for name, (x0, z0, x1, z1) in LAND.items()]
    return obj("Zemin", note="The land; the sea lies all round it (Sahil).", children=parts)


def roads():
    children = []
    span = GRID[-1] - GRID[0] + ROAD_WIDTH
    for z in GRID:  # along x, whole length
        children.append(ground_box(f"YolX{int(z)}", (0, 0.05, z), (span, 0.1, ROAD_WIDTH), "Asfalt"))
        children.append(obj(f"SeritX{int(z)}", (0, 0.105, z), mesh=mesh("box", (span - 20, 0.01, 0.25), "SeritSari")))
    for x in GRID:  # along z, between the x roads so that nothing overlaps
        for j in range(8):
            zc = GRID[j] + 50.0
            children.append(ground_box(f"YolZ{int(x)}_{j}", (x, 0.05, zc), (ROAD_WIDTH, 0.1, BLOCK), "Asfalt"))
            children.append(obj(f"SeritZ{int(x)}_{j}", (x, 0.105, zc), mesh=mesh("box", (0.25, 0.01, BLOCK - 4), "SeritSari")))
    # The coast road: a 2 km straight along the shore (the speed mission runs here).
    children.append(ground_box("SahilYolu", (424, 0.05, 0), (ROAD_WIDTH, 0.1, 2000), "Asfalt"))
    children.append(obj("SahilYoluSerit", (424, 0.105, 0), mesh=mesh("box", (0.25, 0.01, 1990), "SeritBeyaz")))
    return obj("Yollar", note="16 m roads on every grid line, and the coast road.", children=children)


def building_block(i, j):
    cx, cz = block_center(i, j)
    parts = [ground_box("Kaldirim", (cx, CURB / 2, cz), (BLOCK, CURB, BLOCK), "Kaldirim")]
    for a, (dx, dz) in enumerate([(-20, -20), (20, -20), (-20, 20), (20, 20)]):
        h = rng.choice([12, 16, 20, 24, 30, 36, 44, 56, 70])
        w, d = rng.uniform(26, 34), rng.uniform(26, 34)
        mat = f"Bina{rng.randint(1, 6)}"
        parts.append(static_box(f"Bina{a + 1}", (cx + dx, CURB + h / 2, cz + dz), (w, h, d), mat))
        parts.append(obj(f"Cati{a + 1}", (cx + dx, CURB + h + 0.4, cz + dz), mesh=mesh("box", (w + 0.6, 0.8, d + 0.6), "Cati")))
    return parts


def park_block(i, j):
    cx, cz = block_center(i, j)
    return [ground_box("Cim", (cx, CURB / 2, cz), (BLOCK, CURB, BLOCK), "Cimen")]


def flat_block(i, j, material):
    cx, cz = block_center(i, j)
    return [ground_box("Zemin", (cx, 0.04, cz), (BLOCK, 0.08, BLOCK), material)]


def blocks():
    children = []
    for i in range(8):
        for j in range(8):
            k = kind(i, j)
            if k == "buildings":
                parts = building_block(i, j)
            elif k == "park":
                parts = park_block(i, j)
            elif k == "lot":
                parts = flat_block(i, j, "Asfalt")
            else:
                parts = flat_block(i, j, "Beton")
            children.append(obj(f"Blok{i}_{j}", note=k, children=parts))
    return obj("Bloklar", children=children)


def beach_slope(name, edge, outward, length):
    """Sand from the land's edge down to the sea floor: a tilted slab whose top runs from height 0 at
    `edge` (x, z) outward ((1, 0), (-1, 0), (0, 1) or (0, -1)) to SEA_FLOOR, `length` metres along the edge."""
    a = math.radians(BEACH_SLOPE)
    span = -SEA_FLOOR / math.sin(a) + 2  # the slab's length down the slope, past the floor
    reach = span / 2 * math.cos(a) - 0.5 * math.sin(a)  # the top's middle from the edge, horizontally
    y = -(span / 2 * math.sin(a) + 0.5 * math.cos(a))
    dx, dz = outward
    position = (edge[0] + dx * reach, y, edge[1] + dz * reach)
    # Roll tips +x down, pitch tips +z down: the slab turns about the axis along the edge.
    rotation = (BEACH_SLOPE * dz, 0, -BEACH_SLOPE * dx)
    size = (span, 1, length) if dx else (length, 1, span)
    return obj(name, position, rotation, mesh=mesh("box", size, "Kum"), collider={"shape": "mesh"})


def shore():
    """The beach east of the coast road, the sand slopes round the land, and the sea: water to the
    horizon, its volume tagged "deniz" so that a car that goes in shows the fell-into-water panel."""
    beach_w = WATER_X - SHORE_X
    children = [ground_box("Kumsal", (SHORE_X + beach_w / 2 + 16, 0.02, 0), (beach_w, 0.04, 2000), "Kum")]
    overlap = -SEA_FLOOR / math.tan(math.radians(BEACH_SLOPE))  # slopes cross at the corners, leaving no gap
    for name, (x0, z0, x1, z1) in LAND.items():
        for side, edge, outward in (("Dogu", (x1, 0), (1, 0)), ("Bati", (x0, 0), (-1, 0)),
                                    ("Kuzey", (0, z1), (0, 1)), ("Guney", (0, z0), (0, -1))):
            along = (z1 - z0) if outward[0] else (x1 - x0)
            middle = (edge[0], (z0 + z1) / 2) if outward[0] else ((x0 + x1) / 2, edge[1])
            children.append(beach_slope(f"Yamac{name}{side}", middle, outward, along + 2 * overlap))
    sea = 8000
    depth = SEA_LEVEL - 0.2 - (SEA_FLOOR - 1)
    children += [
        obj("Deniz", (0, SEA_LEVEL - 0.1, 0), tag="deniz", note="Water: driving in shows the fell-into-water panel.",
            mesh=mesh("box", (sea, 0.2, sea), "Deniz"),
            collider=box_collider((sea, depth, sea), center=(0, -0.1 - depth / 2, 0), trigger=True)),
        ground_box("DenizTabani", (0, SEA_FLOOR - 0.5, 0), (sea, 1, sea), "Kum"),
    ]
    return obj("Sahil", children=children)


# ---- The six scenery groups ---------------------------------------------------------------------
# Each group is one root object that the settings' switches show or hide as a whole (a hidden group is
# neither drawn nor simulated). Whatever belongs to a group goes under its root: moving traffic under
# "TrafikSistemi", the street furniture under its own group.

def lamps():
    rows = []
    for z in GRID:
        for side, dz in (("G", -9.6), ("K", 9.6)):
            rows.append({"prefab": "SokakLambasi", "name": f"Lamba{int(z)}{side}{{n}}", "repeat": 16,
                         "step": [50, 0, 0], "position": vec(-375, CURB, z + dz)})
    return obj("SokakLambalari", children=rows)


def trees():
    children = []
    for x in GRID[1:-1]:
        children.append({"prefab": "Agac", "name": f"Agac{int(x)}B{{n}}", "repeat": 16, "step": [0, 0, 50],
                         "position": vec(x + 10, CURB, -375)})
    for (i, j) in sorted(PARKS):
        cx, cz = block_center(i, j)
        for r in range(4):
            children.append({"prefab": "Agac", "name": f"ParkAgac{i}{j}_{r}_{{n}}", "repeat": 4, "step": [22, 0, 0],
                             "position": vec(cx - 33, CURB, cz - 33 + 22 * r)})
    return obj("Agaclar", children=children)


def tables():
    children = []
    for (i, j) in sorted(PARKS - {(5, 2)}):
        cx, cz = block_center(i, j)
        for r in range(3):
            children.append({"prefab": "Masa", "name": f"Masa{i}{j}_{r}_{{n}}", "repeat": 3, "step": [9, 0, 0],
                             "position": vec(cx - 9, CURB, cz - 9 + 9 * r)})
    return obj("Masalar", children=children)


def signs():
    children = []
    for a, x in enumerate(GRID):
        children.append({"prefab": "Tabela", "name": f"Tabela{a}_{{n}}", "repeat": 9, "step": [0, 0, 100],
                         "position": vec(x + 9.8, CURB, GRID[0] + 9.8)})
    return obj("TrafikTabelalari", children=children)


def cones():
    children = []
    works = [(-300, 100), (0, -200), (200, 300), (100, 0)]
    for w, (x, z) in enumerate(works):
        children.append({"prefab": "YolKonisi", "name": f"Calisma{w}_{{n}}", "repeat": 10, "step": [0, 0, 3],
                         "position": vec(x + 2, 0.1, z + 12)})
    return obj("Koniler", children=children)


def traffic(mission_roots, road_cones):
    """The traffic density group: the city's moving traffic and its pedestrians (tools/scenes/city_life.py)."""
    on_roads = life.ground_points(road_cones)
    for n in (7, 11, 20):
        on_roads += life.ground_points(life.child(life.child(mission_roots, f"Gorev{n}"), "Hedefler"))
    spawn = (SPAWN[0], SPAWN[2])
    clear = life.keep_clear(life.level_starts(mission_roots), on_roads, spawn)
    return obj("TrafikSistemi", children=[life.traffic_loops(clear), life.pedestrian_loops([spawn])])


# ---- The player's car ------------------------------------------------------------------------------

def scoring_members():
    """The nine scoring components of a detection object, each set for its own mission."""
    members = []
    for cls, tag, m, need in M.SCORING:
        members.append(component(cls, enabled=False, fields={
            "PuanText": "Canvas/GorevArayuzu/Skor/Puan", "topladiginda": "toplama",
            "GörevTamamlandi": "SurusArayuzu/GorevTamamlandi", "SkorTexti": "Canvas/GorevArayuzu/Skor",
            "DevredekiGorevObjesi": f"Gorevler/Gorev{m}", "ArabaKontrolCanvasi": "Canvas/ArabaKontrolCanvasi",
            "PauseMenuButonKaldir": "SurusArayuzu/PauseMenuButonKaldir", "ParaOdulu": M.reward(m),
            "SonrakiGorevKoduPrefsi": M.next_key(m), "SonrakiGorevAcikKapaliDegeri": 1, "KazanildiAnahtari": won_key(m)}))
    members.append(component("ParkEngeller", fields={
        "KaybettinUI": "SurusArayuzu/KaybettinUI", "DevredekiGorevObjesi": "ParkGorevleri",
        "ArabaKontrolCanvasi": "Canvas/ArabaKontrolCanvasi", "PauseMenuButonKaldir": "SurusArayuzu/PauseMenuButonKaldir"}))
    return members


def car():
    """The player's car: the eight car prefabs at one spot, one active (the garage shows which).

    Missions and parking levels place "Araba", the group, when they start; its cars are still at the
    group's origin then, so the active one goes with it.
    """
    cars = []
    for c in CARS:
        tespit = obj("Tespit", note="Detection object: the nine scoring members and the parking obstacle check.",
                     collider=box_collider((1.85, 1.2, 4.3), center=(0, 0.35, 0), trigger=True), audio={},
                     components=scoring_members())
        water = {"prefab": "DenizSensoru", "name": "DenizSensoru",
                 "fields": {"denizdustn": {"ArabaKontrolCanvasi": "Canvas/ArabaKontrolCanvasi"}}}
        zones = obj("KameraSensoru", note="Camera zones (tagged \"KameraTespit\") switch to the show camera.",
                    collider=box_collider((1.8, 1.2, 4.2), center=(0, 0.35, 0), trigger=True),
                    components=[component("KameraTespit", {"GorevKamerasi": "GosteriKamerasi"})])
        cars.append({"prefab": f"Araba{c}", "name": MODEL[c], "active": c == 1,
                     "components": driven_car.car_components(),
                     "children": [tespit, water, zones, driven_car.map_camera(), nav.car_marks()]})
    return obj("Araba", SPAWN, note="The player's car: ArabaSecimi shows the one chosen in the garage.", children=cars,
               components=[driven_car.selection(MODEL)])


# ---- Missions ----------------------------------------------------------------------------------------

LANGUAGE_FIELDS = ("MetinTurkce", "MetinIngilizce", "MetinAlmanca", "MetinItalyanca", "MetinFransizca", "MetinPortekizce")


def translations(texts):
    """A DilSistemim on the label's own object: its text in each of the six languages."""
    fields = {"uiTextDosyasi": "."}
    fields.update(zip(LANGUAGE_FIELDS, texts))
    return component("DilSistemim", fields)


def goal_label(texts, width):
    """The level's goal line under the clock; `texts` in the six languages, the Turkish one shown first."""
    return obj("Hedef", ui={"type": "label", "text": texts[0], "anchor": [0.5, 0], "pivot": [0.5, 0], "pos": [0, 124],
                            "size": [width, 56], "fontSize": 34, "color": [0, 0, 0, 0.45]},
               components=[translations(texts)])


def mission_goal(n, title, goal):
    return goal_label([f"{word} {n}: {t} — {g}" for word, t, g in zip(M.MISSION_WORD, title, goal)], 1400)


def mission_clock(n, start, limit):
    x, z, heading = start
    return component("GorevScripti", {
        "timer": float(limit), "Engel": "./Engel", "Kamera": "AracKamerasi", "GorevSuresi": "Canvas/GorevArayuzu/Sure",
        "geriSayacObje": "Canvas/GorevGeriSayaci/Yazi", "GorevSistemiKomple": ".",
        "ArabaKontrolCanvasi": "Canvas/ArabaKontrolCanvasi", "PauseMenuButonKaldir": "SurusArayuzu/PauseMenuButonKaldir",
        "SureBittiCanvas": "SurusArayuzu/SureBittiCanvas", "Araba": "Araba",
        "PozisyonXdegeri": x, "PozisyonYdegeri": 0.6, "PozisyonZdegeri": z,
        "RotasyonXdegeri": 0.0, "RotasyonYdegeri": float(heading), "RotasyonZdegeri": 0.0})


def barrier(start):
    x, z, heading = start
    yaw = math.radians(heading)
    bx, bz = x + 7 * math.sin(yaw), z + 7 * math.cos(yaw)
    return obj("Engel", (bx, 0.6, bz), (0, heading, 0), mesh=mesh("box", (7, 1.2, 0.4), "Bariyer"),
               collider=box_collider((7, 1.2, 0.4)), note="Holds the car during the opening countdown.")


def won_key(n, parking=False):
    """Our key that marks level n won in its list (core/SavedKeys.h)."""
    return f"{'parkgorev' if parking else 'gorev'}kazanildi{n}"


def solution_path(points, cruise, reverse=False):
    """The autopilot's way to win the level: waypoints only, nothing a player sees."""
    fields = {"cruiseSpeed": cruise}
    if reverse:
        fields["reverse"] = True
    return obj("CozumYolu", note="The autopilot's solution path (the level check drives it).",
               components=[component("AutopilotPath", fields)],
               children=[obj(f"N{k}", (x, 0.1, z)) for k, (x, z) in enumerate(points)])


def completion_fields(n, parking=False):
    return {"KazanildiAnahtari": won_key(n, parking), "GörevTamamlandi": "SurusArayuzu/GorevTamamlandi", "DevredekiGorevObjesi": "..",
            "ArabaKontrolCanvasi": "Canvas/ArabaKontrolCanvasi", "PauseMenuButonKaldir": "SurusArayuzu/PauseMenuButonKaldir",
            "ParaOdulu": M.reward(n), "SonrakiGorevKoduPrefsi": M.next_key(n, parking),
            "SonrakiGorevAcikKapaliDegeri": 1}


def finish_line(n, point):
    x, z, axis = point
    across = (2, 4, ROAD_WIDTH) if axis == "x" else (ROAD_WIDTH, 4, 2)
    yaw = 0 if axis == "x" else 90
    return obj("Bitis", (x, 0.1, z), note="The finish: a trigger across the road.",
               collider=box_collider(across, center=(0, 2, 0), trigger=True),
               components=[component("FinishScript", completion_fields(n))],
               children=[obj("Serit", (0, 0.02, 0), (0, yaw, 0), mesh=mesh("box", (2, 0.02, ROAD_WIDTH), "Finis")),
                         obj("DirekSol", (0, 2.5, 0), (0, yaw, 0), children=[
                             obj("Sol", (0, 0, -8.5), mesh=mesh("box", (0.4, 5, 0.4), "Finis")),
                             obj("Sag", (0, 0, 8.5), mesh=mesh("box", (0.4, 5, 0.4), "Finis")),
                             obj("Pankart", (0, 2.6, 0), mesh=mesh("box", (0.3, 1.2, 17.4), "Finis"))])])


def target(name, tag, position, shape, size, material, rotation=None):
    return obj(name, position, rotation, tag=tag, mesh=mesh(shape, size, material),
               collider=box_collider(size, trigger=True))


def collect_targets(n):
    cls, tag, need = M.SCORING_BY_MISSION[n]
    items = []
    if n == 3:
        cx, cz = block_center(*PLAZA)
        for k in range(12):
            a = 2 * math.pi * k / 12
            items.append(target(f"Puan{k + 1}", tag, (cx + M.PLAZA_RING * math.cos(a), 1.4 + (2.2 if k % 6 == 0 else 0),
                                                      cz + M.PLAZA_RING * math.sin(a)), "sphere", (1.6, 1.6, 1.6), "Altin"))
        for k in range(2):  # the two high points are a jump off a ramp inside the ring
            a = math.pi * k
            items.append(obj(f"Rampa{k + 1}", (cx + 16 * math.cos(a), 0.6, cz + 16 * math.sin(a)), (0, -math.degrees(a), 0),
                             mesh=mesh("wedge", (5, 1.2, 8), "Beton"), collider=box_collider((5, 0.6, 8))))
    elif n == 7:
        for k in range(5):
            items.append(obj(f"HedefAraba{k + 1}", (-260 + 45 * k, 0.1, GRID[5] + (4 if k % 2 else -4)), (0, 90, 0),
                             tag=tag, collider=box_collider((1.9, 1.4, 4.3), center=(0, 0.75, 0), trigger=True),
                             children=[obj("Kasa", (0, 0.65, 0), mesh=mesh("box", (1.9, 0.8, 4.3), "TrafikMavi")),
                                       obj("Kabin", (0, 1.3, -0.2), mesh=mesh("box", (1.7, 0.6, 2.2), "Cam"))]))
    elif n == 9:
        for k, (x, z) in enumerate(M.along(M.cafe_ring(), 60)):
            items.append(target(f"Sandalye{k + 1}", tag, (x, CURB + 0.5, z), "box", (0.6, 1.0, 0.6), "Ahsap"))
    elif n == 10:
        for k in range(8):
            items.append(target(f"KumYigini{k + 1}", tag, (SHORE_X + 24 + (6 if k % 2 else -6), 0.7, -250 + 60 * k), "sphere",
                                (4, 1.4, 4), "Kum"))
    elif n == 11:
        for k in range(26):
            items.append(target(f"Koni{k + 1}", tag, (GRID[2] + (4 if k % 2 else -4), 0.45, -330 + 12 * k), "cone",
                                (0.5, 0.8, 0.5), "KoniTuruncu"))
    elif n == 12:
        cx, cz = block_center(*AIRFIELD)
        for k in range(4):
            px, pz = cx - 30 + 20 * k, cz + (M.PLANE_ROW if k % 2 else -M.PLANE_ROW)
            items.append(obj(f"Ucak{k + 1}", (px, 0, pz), children=[
                target("Alt", tag, (0, 2.5, 0), "box", (8, 5, 10), "Beton"),
                obj("Govde", (0, 7.5, 0), mesh=mesh("capsule", (3, 3, 18), "Ucak")),
                obj("Kanat", (0, 7.5, 1), mesh=mesh("box", (22, 0.4, 4), "Ucak")),
                obj("Kuyruk", (0, 9.5, -8), mesh=mesh("box", (0.4, 4, 2.5), "Ucak")),
                obj("AyakSol", (-5, 3, 0), mesh=mesh("box", (0.6, 6, 0.6), "Metal")),
                obj("AyakSag", (5, 3, 0), mesh=mesh("box", (0.6, 6, 0.6), "Metal"))]))
        items[0]["children"][0]["note"] = "The volume under each plane is what the car passes through."
    elif n == 18:
        cx, cz = block_center(4, 1)
        for k in range(10):
            items.append(target(f"Kutu{k + 1}", tag, (cx - 35 + 15 * (k % 5), 0.6, cz - 15 + 30 * (k // 5)), "box",
                                (1.2, 1.2, 1.2), "Karton"))
    elif n == 20:
        for k in range(7):
            items.append(obj(f"Tabela{k + 1}", (-330 + 90 * k, 0.1, GRID[7] + (4 if k % 2 else -4)), tag=tag,
                             collider=box_collider((0.8, 2.6, 0.8), center=(0, 1.3, 0), trigger=True),
                             children=[obj("Direk", (0, 1.3, 0), mesh=mesh("cylinder", (0.12, 2.6, 0.12), "Metal")),
                                       obj("Levha", (0, 2.6, 0), (90, 0, 0), mesh=mesh("cylinder", (0.8, 0.06, 0.8), "TabelaKirmizi"))]))
    elif n == 25:
        cx, cz = block_center(2, 5)
        for k in range(13):
            a = 2 * math.pi * k / 13
            items.append(obj(f"ParkLambasi{k + 1}", (cx + M.LAMP_RING * math.cos(a), CURB, cz + M.LAMP_RING * math.sin(a)), tag=tag,
                             collider=box_collider((0.6, 4, 0.6), center=(0, 2, 0), trigger=True),
                             children=[obj("Direk", (0, 2, 0), mesh=mesh("cylinder", (0.2, 4, 0.2), "Metal")),
                                       obj("Bas", (0, 4.2, 0), mesh=mesh("sphere", (0.7, 0.7, 0.7), "Lamba"))]))
    assert len(items) >= need or n in (3, 12), (n, len(items))
    return obj("Hedefler", note=f"{len(items)} targets tagged \"{tag}\"; {need} complete the mission.", children=items)


def missions():
    routes = M.finish_routes()
    roots = []
    for n in range(1, 31):
        if n in routes:
            a, b, _ = routes[n]
            start = M.start_pose(a, b)
            texts = (M.FINISH_TITLES[n], M.FINISH_GOAL)
            limit = M.time_limit(n)
            content = [finish_line(n, b)]
            path = solution_path(M.finish_path(n), M.CITY_CRUISE)
        else:
            start = M.collect_start(n)
            texts = M.TITLES[n]
            limit = M.COLLECT_TIME[n]
            content = [] if n == M.SPEED_MISSION else [collect_targets(n)]
            path = solution_path(M.collect_path(n), M.SPEED_CRUISE if n == M.SPEED_MISSION else M.CITY_CRUISE)
        children = [barrier(start), mission_goal(n, *texts)] + content + [path]
        roots.append(obj(f"Gorev{n}", active=False, components=[mission_clock(n, start, limit)], children=children,
                         note=f"{texts[0][1]}: {limit} s, pays {M.reward(n)}"))
    return obj("Gorevler", note="AnaGorevObjesi: the thirty city mission roots.", children=roots)


def parking_missions():
    roots = []
    lots = sorted(LOTS)
    for n in range(1, 31):
        i, j = lots[(n - 1) // 5]
        slot = (n - 1) % 5
        cx, cz = block_center(i, j)
        width = 3.6 - 0.2 * ((n - 1) // 6)  # bays narrow as the levels go on
        bx, bz = cx - 28 + 14 * slot, cz + 30
        reverse = n % 3 == 0
        heading = 180 if reverse else 0
        sx, sz = bx + (8 if slot % 2 else -8), cz - 30
        obstacles = [
            static_box("SolAraba", (bx - width / 2 - 1.2, 0.7, bz), (1.9, 1.4, 4.4), "TrafikBeyaz", tag="parkengel"),
            static_box("SagAraba", (bx + width / 2 + 1.2, 0.7, bz), (1.9, 1.4, 4.4), "TrafikSari", tag="parkengel"),
            static_box("ArkaDuvar", (bx, 0.6, bz + 3.6), (width + 6, 1.2, 0.4), "Bariyer", tag="parkengel"),
        ]
        for k in range(n // 4):  # a cone corridor that grows with the level
            for side in (-1, 1):
                obstacles.append(obj(f"Koni{k + 1}{'L' if side < 0 else 'R'}", (bx + side * (width / 2 + 1.0), 0.4, bz - 6 - 4 * k),
                                     tag="parkengel", mesh=mesh("cone", (0.45, 0.75, 0.45), "KoniTuruncu"),
                                     collider=box_collider((0.45, 0.75, 0.45))))
        bay = obj("ParkYeri", (bx, 0.1, bz), note=f"The bay, {width:.1f} m wide.",
                  collider=box_collider((width - 0.4, 2, 4.6), center=(0, 1, 0), trigger=True),
                  components=[component("ParkFinish", completion_fields(n, parking=True))],
                  children=[obj("CizgiSol", (-width / 2, 0.01, 0), mesh=mesh("box", (0.12, 0.02, 5), "ParkCizgi")),
                            obj("CizgiSag", (width / 2, 0.01, 0), mesh=mesh("box", (0.12, 0.02, 5), "ParkCizgi")),
                            obj("CizgiArka", (0, 0.01, 2.5), mesh=mesh("box", (width, 0.02, 0.12), "ParkCizgi"))])
        goal = M.REVERSE_PARK_GOAL if reverse else M.PARK_GOAL
        label = goal_label([f"{word} {n}: {place}: {g}" for word, place, g in zip(M.PARKING_WORD, M.PARKING_PLACES[n - 1], goal)],
                           1400)
        pose = component("ParkGorevveBaslangic", {
            "Araba": "Araba", "PozisyonXdegeri": sx, "PozisyonYdegeri": 0.6, "PozisyonZdegeri": sz,
            "RotasyonXdegeri": 0.0, "RotasyonYdegeri": float(heading), "RotasyonZdegeri": 0.0})
        path = solution_path(M.parking_path((sx, sz), (bx, bz), reverse), M.REVERSE_CRUISE if reverse else M.PARK_CRUISE, reverse)
        roots.append(obj(f"Park{n}", active=False, components=[pose],
                         children=[bay, label, obj("Engeller", children=obstacles), path],
                         note=f"pays {M.reward(n)}"))
    return obj("ParkGorevleri", note="ParkmoduGorevleri: the thirty parking mission roots.", children=roots)


# ---- Cameras, interface, managers ---------------------------------------------------------------

def cameras():
    cx, cz = block_center(*PLAZA)
    return [
        obj("AracKamerasi", (SPAWN[0], 4, SPAWN[2] - 9), (12, 0, 0), camera={"fov": 60, "far": 200, "priority": 1},
            components=[component("VehicleCamera")]),
        obj("GosteriKamerasi", (cx + 40, 25, cz - 40), (30, -45, 0), active=False,
            camera={"fov": 55, "far": 500, "priority": 5}, note="The show camera of the plaza's camera zone."),
        obj("KameraBolgesi", (cx, 2, cz), tag="KameraTespit", collider=box_collider((60, 4, 60), trigger=True)),
    ]


def label(name, text, anchor, pos, size, font=40, active=True, color=(0, 0, 0, 0.5)):
    return obj(name, active=active, ui={"type": "label", "text": text, "anchor": anchor, "pos": pos, "size": size,
                                        "fontSize": font, "color": list(color)})


def speed_dashboard():
    """The dashboard, under the touch controls: the speed mission's completion hides it with them, so
    it completes once."""
    return {"prefab": "Gosterge", "name": "Gosterge", "components": [component("SpeedTargetDashboard", {
        "speedGauge": "./Ibre", "speedLabel": "./Hiz", "gearLabel": "./Vites",
        "GörevTamamlandi": "SurusArayuzu/GorevTamamlandi", "DevredekiGorevObjesi": f"Gorevler/Gorev{M.SPEED_MISSION}",
        "ArabaKontrolCanvasi": "Canvas/ArabaKontrolCanvasi", "PauseMenuButonKaldir": "SurusArayuzu/PauseMenuButonKaldir",
        "SonrakiGorevKoduPrefsi": M.next_key(M.SPEED_MISSION), "SonrakiGorevAcikKapaliDegeri": 1,
        "KazanildiAnahtari": won_key(M.SPEED_MISSION),
        "ParaOdulu": M.reward(M.SPEED_MISSION)})]}


def frame_rate_counter():
    """The frames-per-second counter under the car buttons; the settings' seventh switch shows it."""
    return obj("FPSsayaci", ui={"type": "label", "text": "", "anchor": [0, 0], "pivot": [0, 0], "pos": [32, 300],
                                "size": [220, 52], "fontSize": 34, "color": [0, 0, 0, 0.5]},
               components=[component("FrameRateCounter")])


def scenery_switches():
    """The settings' switches for the six scenery groups and the counter, read when the city starts."""
    fields = {group: group for group in ("TrafikSistemi", "Agaclar", "Masalar", "TrafikTabelalari", "Koniler",
                                         "SokakLambalari")}
    fields["FPSsayaci"] = "Canvas/FPSsayaci"
    return component("Performans", fields)


def interface():
    full = {"type": "panel", "anchor": [0, 0, 1, 1], "size": [0, 0], "color": [0, 0, 0, 0]}
    hud = obj("Canvas", ui=full, children=[
        obj("GorevArayuzu", note="GorevTespitObjesi: the mission's clock and score.", ui=full,
            children=[label("Sure", "", [0.5, 0], [0, 40], [260, 70], 56),
                      nav.distance_panel(translations),
                      obj("Skor", active=False, ui={"type": "panel", "anchor": [0.5, 0], "pivot": [0, 0], "pos": [160, 30],
                                                     "size": [200, 80], "color": [0, 0, 0, 0.5]},
                          children=[label("Puan", "0", [0.5, 0.5], [0, 0], [180, 70], 52, color=(0, 0, 0, 0))])]),
        obj("GorevGeriSayaci", ui=full,
            children=[obj("Yazi", active=False, ui={"type": "label", "text": "Hazır ol!", "anchor": [0.5, 0.4], "size": [1000, 160],
                                                    "fontSize": 104, "color": [0, 0, 0, 0.5]},
                          components=[translations(("Hazır ol!", "Get ready!", "Achtung!", "Preparati!", "Prêt ?", "Preparado?"))])]),
        {"prefab": "DokunmatikKontroller", "name": "ArabaKontrolCanvasi", "children": [speed_dashboard()]},
        frame_rate_counter(),
    ])
    # The big map looks down on the whole city from high enough to see it all.
    big_map = {"position": [0, 900, 0], "camera": {"fov": 60, "near": 100, "far": 3000, "viewport": [0.1, 0.12, 0.8, 0.78],
                                                   "priority": 20, "layers": ["map"]}}
    overlays = {"prefab": "SurusArayuzu", "name": "SurusArayuzu", "fields": {"BugTest": {"araba": "Araba"}, "KameraSecimi": {"AracKamerasi": "AracKamerasi"}},
                "overrides": {"BuyukHarita/HaritaKamerasi": big_map},
                "children": [{"prefab": "GorevTamamlandiPaneli"}, {"prefab": "SureBittiPaneli"}, {"prefab": "KaybettinPaneli"}]}
    return [hud, overlays]


def managers():
    fields_sec = {f"Gorev{n}": f"Gorevler/Gorev{n}" for n in range(1, 31)}
    for k, c in enumerate(CARS):
        fields_sec[f"TespitObjesi{k + 1}"] = f"Araba/{MODEL[c]}/Tespit"
    park = {f"Gorev{n}": f"ParkGorevleri/Park{n}" for n in range(1, 31)}
    detect = {f"GorevTespitObje{c}": f"Araba/{MODEL[c]}/Tespit" for c in CARS}
    return obj("SahneYoneticisi", components=[
        component("OyunModuSecimi", {"AnaGorevObjesi": "Gorevler", "GorevGeriSayaci": "Canvas/GorevGeriSayaci",
                                     "GorevTespitObjesi": "Canvas/GorevArayuzu", "ParkmoduGorevleri": "ParkGorevleri"}),
        component("GorevSecimi", fields_sec),
        component("GorevSecPark", park),
        component("GoresTespitObjKontrol", detect),
        scenery_switches(),
        component("Grafik", {"Kamera": "AracKamerasi"}),
    ])


def main():
    mission_roots, road_cones, parking_roots = missions(), cones(), parking_missions()
    scene = {
        "note": "The city. Written by tools/scenes/make_sehir.py; edit the generator, not this file.",
        "materials": {**MATERIALS, **life.MATERIALS, **nav.MATERIALS},
        "prefabs": PREFABS,
        "objects": [managers(), ground(), roads(), blocks(), shore(), lamps(), trees(), tables(), signs(), road_cones,
                    traffic(mission_roots, road_cones), life.street_props(), car()] + cameras()
                   + [mission_roots, parking_roots] + interface(),
    }
    goal_paths = nav.goals({"Gorevler": mission_roots, "ParkGorevleri": parking_roots}, M.SPEED_MISSION)
    scene["objects"].append(nav.guide([f"Araba/{MODEL[c]}" for c in CARS], goal_paths))
    write(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "scenes", "Sehir.json"), scene)


if __name__ == "__main__":
    main()
