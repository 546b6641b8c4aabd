"""The thirty city missions and thirty parking missions: where each starts, how it is won, what it
pays and which lock key it writes. Every value here ends up as scene data in scenes/Sehir.json."""
import random

from city_layout import GRID, block_center, lane

# (member class, target tag, mission number, minimum targets) of the collect missions.
SCORING = [
    ("StuntPuan", "PuanObjeleri", 3, 10),
    ("TrafikCarpmaScripti", "Trafik Arabalar", 7, 3),
    ("SandalyeCarpScript", "Sandalye", 9, 50),
    ("KumCarp", "Kum", 10, 5),
    ("KonilereCarp", "Koni", 11, 20),
    ("UcakAltindanGec", "Ucak", 12, 3),
    ("KutuCarp", "Kutu", 18, 7),
    ("TrafikTableCarp", "TrafikTable", 20, 5),
    ("ParkLambaCarp", "ParkLambasi", 25, 10),
]
SCORING_BY_MISSION = {m: (cls, tag, need) for cls, tag, m, need in SCORING}
SPEED_MISSION = 6
FINISH_MISSIONS = [n for n in range(1, 31) if n not in SCORING_BY_MISSION and n != SPEED_MISSION]

# Titles and goals, Turkish and English; the other four languages come with the translations.
TITLES = {
    3: ("Akrobasi Meydanı", "Stunt Square", "Meydandaki 10 puan objesini topla (100 puan)",
        "Collect 10 stunt points on the square (100 points)"),
    6: ("Sahil Yolunda Hız", "Speed on the Coast Road", "Sahil yolunda 200 km/s hızı geç",
        "Go faster than 200 km/h on the coast road"),
    7: ("Trafik Kaosu", "Traffic Chaos", "3 trafik arabasına çarp", "Hit 3 traffic cars"),
    9: ("Kafe Bahçesi", "Café Garden", "Kafe bahçesinde 50 sandalyeye çarp", "Knock over 50 chairs in the café garden"),
    10: ("Kumsal Turu", "Beach Run", "Kumsaldaki 5 kum yığınını dağıt", "Scatter 5 sand piles on the beach"),
    11: ("Koni Slalomu", "Cone Slalom", "Yoldaki 20 koniye çarp", "Hit 20 cones on the road"),
    12: ("Uçakların Altından", "Under the Planes", "3 uçağın altından geç", "Drive under 3 planes"),
    18: ("Kutu Avı", "Box Hunt", "Otoparktaki 7 kutuya çarp", "Hit 7 boxes in the car park"),
    20: ("Tabela Devir", "Sign Smasher", "5 trafik tabelasını devir", "Knock down 5 traffic signs"),
    25: ("Park Lambaları", "Park Lamps", "Parktaki 10 lambaya çarp", "Hit 10 lamps in the park"),
}
# The finish missions' titles, as the mission list shows them, with their English.
FINISH_TITLES = {
    1: ("Limana Git", "To the Harbour"), 2: ("Hastaneye Yetiş", "Rush to the Hospital"),
    4: ("Stadyuma Ulaş", "Reach the Stadium"), 5: ("Sahil Yolu", "Coast Road"), 8: ("Köprüyü Geç", "Cross the Bridge"),
    13: ("Havaalanı", "Airport"), 14: ("Tren Garı", "Railway Station"), 15: ("Eski Çarşı", "Old Bazaar"),
    16: ("Belediye Meydanı", "Town Hall Square"), 17: ("Sanayi Bölgesi", "Industrial Zone"),
    19: ("Benzin İstasyonu", "Petrol Station"), 21: ("Üniversite", "University"), 22: ("Otogar", "Bus Station"),
    23: ("Liman Depoları", "Harbour Warehouses"), 24: ("Deniz Feneri", "Lighthouse"), 26: ("Tepe Yolu", "Hill Road"),
    27: ("Alışveriş Merkezi", "Shopping Centre"), 28: ("Fuar Alanı", "Fairground"), 29: ("Tünel Çıkışı", "Tunnel Exit"),
    30: ("Şehir Turu", "City Tour"),
}

# The parking missions' places, as the parking list shows them, with their English.
PARKING_PLACES = [
    ("Market Otoparkı", "Supermarket Car Park"), ("Hastane Önü", "Hospital Front"), ("Apartman Garajı", "Apartment Garage"),
    ("Sahil Yolu", "Coast Road"), ("Okul Bahçesi", "School Yard"), ("Stadyum Otoparkı", "Stadium Car Park"),
    ("Dar Sokak", "Narrow Street"), ("Paralel Park", "Parallel Parking"), ("AVM Katı", "Mall Level"),
    ("Benzinlik", "Petrol Station"), ("Liman", "Harbour"), ("Havaalanı", "Airport"), ("İstasyon", "Station"),
    ("Belediye", "Town Hall"), ("Sanayi", "Industrial Zone"), ("Üniversite", "University"), ("Otogar", "Bus Station"),
    ("Fuar Alanı", "Fairground"), ("Otel Önü", "Hotel Front"), ("Çarşı", "Bazaar"), ("Köprü Altı", "Under the Bridge"),
    ("Kamp Alanı", "Campsite"), ("Tepe Yolu", "Hill Road"), ("Rampa", "Ramp"), ("Yokuş", "Steep Street"),
    ("Fabrika", "Factory"), ("Depo", "Warehouse"), ("Tünel Çıkışı", "Tunnel Exit"), ("Lunapark", "Funfair"),
    ("Şehir Merkezi", "City Centre"),
]


def road_points():
    """Mid-block points of every road, as (x, z, axis) with axis "x" for roads along x."""
    points = []
    for z in GRID:
        for i in range(8):
            points.append((GRID[i] + 50.0, z, "x"))
    for x in GRID:
        for j in range(8):
            points.append((x, GRID[j] + 50.0, "z"))
    return points


def finish_routes():
    """A start and a finish for each finish mission, further apart as the missions go on."""
    rng = random.Random(2027)
    points = road_points()
    routes = {}
    for k, n in enumerate(FINISH_MISSIONS):
        want = 250 + 36 * k
        best = None
        for _ in range(400):
            a, b = rng.sample(points, 2)
            d = abs(a[0] - b[0]) + abs(a[1] - b[1])
            if best is None or abs(d - want) < abs(best[2] - want):
                best = (a, b, d)
        routes[n] = best
    return routes


def start_pose(point, toward):
    """Lane position and heading at a road point, facing roughly toward `toward`."""
    x, z, axis = point
    if axis == "x":
        heading = 90 if toward[0] >= x else 270
        px, pz = lane(z_line=z, along=x, heading=heading)
    else:
        heading = 0 if toward[1] >= z else 180
        px, pz = lane(x_line=x, along=z, heading=heading)
    return (px, pz, heading)


def time_limit(distance):
    """Seconds: the 3 s countdown, a city pace of 10 m/s, and room for a mistake."""
    return int(5 * round((3 + distance / 10.0 + 20) / 5))


def reward(n):
    return 400 + 40 * n


def next_key(n, parking=False):
    """The lock key a won level writes: the next level's (the last one writes its own)."""
    stem = "parkgorevkilit" if parking else "gorevkilit"
    return f"{stem}{min(n + 1, 30)}"


# Fixed starts of the collect and speed missions: (x, z, heading).
def collect_start(n):
    px, pz = block_center(3, 3)
    starts = {
        3: (lane(z_line=GRID[3], along=px - 30, heading=90) + (90,)),
        6: (424.0, -950.0, 0),
        7: (lane(z_line=GRID[5], along=-330, heading=90) + (90,)),
        9: (lane(x_line=GRID[5], along=-190, heading=0) + (0,)),
        10: (424.0, -320.0, 0),
        11: (lane(x_line=GRID[2], along=-380, heading=0) + (0,)),
        12: (lane(z_line=GRID[0], along=230, heading=90) + (90,)),
        18: (lane(x_line=GRID[4], along=-330, heading=0) + (0,)),
        20: (lane(z_line=GRID[7], along=-380, heading=90) + (90,)),
        25: (lane(x_line=GRID[2], along=20, heading=0) + (0,)),
    }
    return starts[n]


COLLECT_TIME = {3: 120, 6: 60, 7: 90, 9: 150, 10: 90, 11: 120, 12: 100, 18: 100, 20: 110, 25: 120}
