"""Navigation in the city: every level's goals marked on the minimap and the big map, the car's arrow on
both, and the guide (HedefGostergesi) that points at the goal in play: an arrow over the car in the 3D
view, the distance to the goal, and the minimap's pointer toward it.

It works on the generated level roots: it adds the marks to their goals and lists the goals' paths, so
that the levels' own generator needs to know nothing of it.
"""
from city_layout import SHORE_X
from common import component, mesh, obj

MATERIALS = {
    "HaritaHedef": {"color": [1.0, 0.85, 0.1, 1]},   # a goal on the maps
    "HaritaAraba": {"color": [0.15, 0.55, 1.0, 1]},  # the player's car on the maps
    "HedefOku": {"color": [1.0, 0.8, 0.05, 1]},      # the arrow in the 3D view and the minimap's pointer
}
MARK_HEIGHT = 40.0  # metres above the ground: over every roof, under the minimap camera
COAST_ROAD = (SHORE_X + 16, 2000.0)  # the coast road's centre line (x) and its length along z
TARGET_TAGS = {"PuanObjeleri", "Trafik Arabalar", "Sandalye", "Kum", "Koni", "Ucak", "Kutu", "TrafikTable",
               "ParkLambasi"}
FINISHERS = {"FinishScript", "ParkFinish"}


def layered(shape, size, material, layer):
    m = mesh(shape, size, material)
    m["layer"] = layer
    return m


def goal_marks(height=MARK_HEIGHT):
    """A disc over a goal: small on the minimap, larger on the big map (which looks from much higher)."""
    return obj("HaritaIsaretleri", (0, height, 0), children=[
        obj("Mini", mesh=layered("cylinder", (6, 0.4, 6), "HaritaHedef", "minimap")),
        obj("Buyuk", mesh=layered("cylinder", (26, 0.4, 26), "HaritaHedef", "map"))])


def car_marks():
    """The car's arrow on the two maps, a child of the car: it turns with the car's heading."""
    return obj("HaritaOku", (0, MARK_HEIGHT + 2, 0), children=[
        obj("Mini", rotation=(90, 0, 0), mesh=layered("cone", (4, 7, 0.4), "HaritaAraba", "minimap")),
        obj("Buyuk", rotation=(90, 0, 0), mesh=layered("cone", (18, 30, 0.4), "HaritaAraba", "map"))])


def is_goal(o):
    return o.get("tag") in TARGET_TAGS or any(c.get("class") in FINISHERS for c in o.get("components", []))


def mark_goals(o, path, found):
    """Adds the marks to every goal under `o` and appends the goals' paths to `found`."""
    if is_goal(o):
        o.setdefault("children", []).append(goal_marks(MARK_HEIGHT - o.get("position", [0, 0, 0])[1]))
        found.append(path)
        return
    for c in o.get("children", []):
        mark_goals(c, f"{path}/{c['name']}", found)


def speed_road():
    """The speed mission's goal: the coast road, drawn along its length on both maps."""
    x, length = COAST_ROAD
    return obj("HizYolu", (x, 0.1, 0), note="The speed road: the guide points here, the maps show it whole.",
               children=[obj("Mini", (0, MARK_HEIGHT, 0), mesh=layered("box", (10, 0.4, length), "HaritaHedef", "minimap")),
                         obj("Buyuk", (0, MARK_HEIGHT, 0), mesh=layered("box", (30, 0.4, length), "HaritaHedef", "map"))])


def goals(groups, speed_mission):
    """Marks the goals of the level roots in `groups` ({group path: group object}) and returns their paths."""
    found = []
    for group_path, group in groups.items():
        for root in group["children"]:
            path = f"{group_path}/{root['name']}"
            if root["name"] == f"Gorev{speed_mission}":
                root["children"].append(speed_road())
                found.append(f"{path}/HizYolu")
            for c in root["children"]:
                mark_goals(c, f"{path}/{c['name']}", found)
    return found


def arrow():
    """The arrow ahead of the car, pointing along its +Z; round, so that it reads from any side."""
    return obj("Ok", note="Ahead of the player's car, pointing at the goal in play.", children=[
        obj("Govde", (0, 0, -0.45), (90, 0, 0), mesh=mesh("cylinder", (0.34, 1.5, 0.34), "HedefOku")),
        obj("Uc", (0, 0, 0.75), (90, 0, 0), mesh=mesh("cone", (0.95, 1.0, 0.95), "HedefOku"))])


def pointer():
    """The minimap's pointer: at the goal, or at the minimap's edge toward it."""
    return obj("HaritaIsareti", rotation=None, children=[
        obj("Mini", rotation=(90, 0, 0), mesh=layered("cone", (5, 8, 0.4), "HedefOku", "minimap"))])


def guide(cars, goal_paths):
    """The guide at the scene root; `cars` are the paths of the player's cars."""
    return obj("Yonlendirme", note="HedefGostergesi: the arrow, the distance and the minimap's pointer.",
               components=[component("HedefGostergesi", {
                   "Arabalar": cars, "Hedefler": goal_paths, "Ok": "./Ok", "HaritaIsareti": "./HaritaIsareti",
                   "MesafePaneli": "Canvas/GorevArayuzu/Mesafe", "Mesafe": "Canvas/GorevArayuzu/Mesafe/Deger",
                   "OkYuksekligi": 1.6, "OkOnde": 4.5, "IsaretYuksekligi": MARK_HEIGHT + 1, "HaritaMenzili": 42.0})],
               children=[arrow(), pointer()])


def distance_panel(translations):
    """The distance under the level's goal line: a word in the six languages and the metres."""
    caption = obj("Baslik", ui={"type": "label", "text": "Hedefe", "anchor": [0, 0.5], "pivot": [0, 0.5], "pos": [16, 0],
                                "size": [200, 50], "fontSize": 30, "align": "right", "textColor": [1, 0.85, 0.2, 1]},
                  components=[translations(("Hedefe", "Goal", "Ziel", "Obiettivo", "Objectif", "Objetivo"))])
    value = obj("Deger", ui={"type": "label", "text": "", "anchor": [1, 0.5], "pivot": [1, 0.5], "pos": [-16, 0],
                             "size": [170, 50], "fontSize": 34, "align": "left"})
    return obj("Mesafe", active=False, ui={"type": "panel", "anchor": [0.5, 0], "pivot": [0.5, 0], "pos": [0, 188],
                                           "size": [420, 58], "color": [0, 0, 0, 0.45]},
               children=[caption, value])
