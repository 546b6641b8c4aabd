"""The thirty city missions and thirty parking missions: where each starts, how it is won, what it
pays and which lock key it writes. Every value here ends up as scene data in scenes/Sehir.json."""
import math
import random

import level_paths as P
from city_layout import AIRFIELD, GRID, PLAZA, SHORE_X, block_center, lane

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

# Texts in the six interface languages, in the order of the language numbers: Turkish, English,
# German, Italian, French, Portuguese.
MISSION_WORD = ("Görev", "Mission", "Mission", "Missione", "Mission", "Missão")
PARKING_WORD = ("Park", "Parking", "Parken", "Parcheggio", "Parking", "Parque")
FINISH_GOAL = ("bitiş çizgisine zamanında ulaş", "reach the finish line in time", "erreiche rechtzeitig das Ziel",
               "raggiungi il traguardo in tempo", "atteins l'arrivée à temps", "chega à meta a tempo")
PARK_GOAL = ("Arabayı park yerine sok", "Drive into the bay", "Fahr in die Parklücke", "Entra nel parcheggio",
             "Gare-toi dans la place", "Estaciona no lugar")
REVERSE_PARK_GOAL = ("Arabayı geri geri park yerine sok", "Reverse into the bay", "Fahr rückwärts in die Parklücke",
                     "Entra in retromarcia nel parcheggio", "Gare-toi en marche arrière", "Estaciona de marcha-atrás")

# The collect and speed missions: (title, goal), each in the six languages.
TITLES = {
    3: (("Akrobasi Meydanı", "Stunt Square", "Stuntplatz", "Piazza acrobatica", "Place des cascades", "Praça das acrobacias"),
        ("10 puan objesini topla (100 puan)", "collect 10 stunt points (100 points)", "sammle 10 Stuntpunkte (100 Punkte)",
         "raccogli 10 punti acrobazia (100 punti)", "ramasse 10 points de cascade (100 points)",
         "apanha 10 pontos de acrobacia (100 pontos)")),
    6: (("Sahil Yolunda Hız", "Speed on the Coast Road", "Tempo auf der Küstenstraße", "Velocità sulla costiera",
         "Vitesse sur la côte", "Velocidade na costa"),
        ("200 km/s hızı geç", "go faster than 200 km/h", "fahr schneller als 200 km/h", "supera i 200 km/h",
         "dépasse 200 km/h", "passa os 200 km/h")),
    7: (("Trafik Kaosu", "Traffic Chaos", "Verkehrschaos", "Caos nel traffico", "Chaos routier", "Caos no trânsito"),
        ("3 trafik arabasına çarp", "hit 3 traffic cars", "ramm 3 Autos", "urta 3 auto", "percute 3 voitures",
         "bate em 3 carros")),
    9: (("Kafe Bahçesi", "Café Garden", "Cafégarten", "Giardino del caffè", "Terrasse du café", "Esplanada do café"),
        ("50 sandalyeye çarp", "knock over 50 chairs", "wirf 50 Stühle um", "rovescia 50 sedie", "renverse 50 chaises",
         "derruba 50 cadeiras")),
    10: (("Kumsal Turu", "Beach Run", "Strandfahrt", "Giro in spiaggia", "Tour de plage", "Volta à praia"),
         ("5 kum yığınını dağıt", "scatter 5 sand piles", "verteile 5 Sandhaufen", "sparpaglia 5 cumuli di sabbia",
          "disperse 5 tas de sable", "espalha 5 montes de areia")),
    11: (("Koni Slalomu", "Cone Slalom", "Pylonenslalom", "Slalom tra i coni", "Slalom de cônes", "Slalom de cones"),
         ("20 koniye çarp", "hit 20 cones", "ramm 20 Pylonen", "urta 20 coni", "percute 20 cônes", "bate em 20 cones")),
    12: (("Uçakların Altından", "Under the Planes", "Unter den Flugzeugen", "Sotto gli aerei", "Sous les avions",
          "Por baixo dos aviões"),
         ("3 uçağın altından geç", "drive under 3 planes", "fahr unter 3 Flugzeugen durch", "passa sotto 3 aerei",
          "passe sous 3 avions", "passa por baixo de 3 aviões")),
    18: (("Kutu Avı", "Box Hunt", "Kistenjagd", "Caccia alle scatole", "Chasse aux caisses", "Caça às caixas"),
         ("7 kutuya çarp", "hit 7 boxes", "ramm 7 Kisten", "urta 7 scatole", "percute 7 caisses", "bate em 7 caixas")),
    20: (("Tabela Devir", "Sign Smasher", "Schilderjagd", "Abbatti i segnali", "Casse-panneaux", "Derruba sinais"),
         ("5 trafik tabelasını devir", "knock down 5 traffic signs", "wirf 5 Verkehrsschilder um", "abbatti 5 segnali",
          "renverse 5 panneaux", "derruba 5 sinais de trânsito")),
    25: (("Park Lambaları", "Park Lamps", "Parklaternen", "Lampioni del parco", "Lampadaires du parc", "Candeeiros do parque"),
         ("10 lambaya çarp", "hit 10 lamps", "ramm 10 Laternen", "urta 10 lampioni", "percute 10 lampadaires",
          "bate em 10 candeeiros")),
}
# The finish missions' titles.
FINISH_TITLES = {
    1: ("Limana Git", "To the Harbour", "Zum Hafen", "Al porto", "Au port", "Ao porto"),
    2: ("Hastaneye Yetiş", "Rush to the Hospital", "Ab ins Krankenhaus", "Corri all'ospedale", "Vite à l'hôpital",
        "Corre ao hospital"),
    4: ("Stadyuma Ulaş", "Reach the Stadium", "Zum Stadion", "Allo stadio", "Au stade", "Ao estádio"),
    5: ("Sahil Yolu", "Coast Road", "Küstenstraße", "Strada costiera", "Route côtière", "Estrada costeira"),
    8: ("Köprüyü Geç", "Cross the Bridge", "Über die Brücke", "Attraversa il ponte", "Passe le pont", "Atravessa a ponte"),
    13: ("Havaalanı", "Airport", "Flughafen", "Aeroporto", "Aéroport", "Aeroporto"),
    14: ("Tren Garı", "Railway Station", "Bahnhof", "Stazione", "Gare", "Estação"),
    15: ("Eski Çarşı", "Old Bazaar", "Alter Basar", "Vecchio bazar", "Vieux bazar", "Bazar antigo"),
    16: ("Belediye Meydanı", "Town Hall Square", "Rathausplatz", "Piazza del municipio", "Place de la mairie",
         "Praça da câmara"),
    17: ("Sanayi Bölgesi", "Industrial Zone", "Industriegebiet", "Zona industriale", "Zone industrielle", "Zona industrial"),
    19: ("Benzin İstasyonu", "Petrol Station", "Tankstelle", "Distributore", "Station-service", "Bomba de gasolina"),
    21: ("Üniversite", "University", "Universität", "Università", "Université", "Universidade"),
    22: ("Otogar", "Bus Station", "Busbahnhof", "Autostazione", "Gare routière", "Rodoviária"),
    23: ("Liman Depoları", "Harbour Warehouses", "Hafenlager", "Magazzini del porto", "Entrepôts du port",
         "Armazéns do porto"),
    24: ("Deniz Feneri", "Lighthouse", "Leuchtturm", "Faro", "Phare", "Farol"),
    26: ("Tepe Yolu", "Hill Road", "Bergstraße", "Strada collinare", "Route de la colline", "Estrada da colina"),
    27: ("Alışveriş Merkezi", "Shopping Centre", "Einkaufszentrum", "Centro commerciale", "Centre commercial",
         "Centro comercial"),
    28: ("Fuar Alanı", "Fairground", "Messegelände", "Area fieristica", "Parc des expositions", "Recinto da feira"),
    29: ("Tünel Çıkışı", "Tunnel Exit", "Tunnelausfahrt", "Uscita del tunnel", "Sortie du tunnel", "Saída do túnel"),
    30: ("Şehir Turu", "City Tour", "Stadtrundfahrt", "Giro della città", "Tour de la ville", "Volta à cidade"),
}

# The parking missions' places, as the parking list shows them.
PARKING_PLACES = [
    ("Market Otoparkı", "Supermarket Car Park", "Supermarktparkplatz", "Supermercato", "Parking du supermarché", "Supermercado"),
    ("Hastane Önü", "Hospital Front", "Vor dem Krankenhaus", "Davanti all'ospedale", "Devant l'hôpital", "Frente ao hospital"),
    ("Apartman Garajı", "Apartment Garage", "Hausgarage", "Garage del condominio", "Garage d'immeuble", "Garagem do prédio"),
    ("Sahil Yolu", "Coast Road", "Küstenstraße", "Strada costiera", "Route côtière", "Estrada costeira"),
    ("Okul Bahçesi", "School Yard", "Schulhof", "Cortile della scuola", "Cour d'école", "Pátio da escola"),
    ("Stadyum Otoparkı", "Stadium Car Park", "Stadionparkplatz", "Parcheggio dello stadio", "Parking du stade", "Parque do estádio"),
    ("Dar Sokak", "Narrow Street", "Enge Gasse", "Vicolo stretto", "Rue étroite", "Rua estreita"),
    ("Paralel Park", "Parallel Parking", "Längsparken", "Parcheggio in linea", "Créneau", "Estacionar em paralelo"),
    ("AVM Katı", "Mall Level", "Parkdeck", "Centro commerciale", "Centre commercial", "Centro comercial"),
    ("Benzinlik", "Petrol Station", "Tankstelle", "Distributore", "Station-service", "Bomba de gasolina"),
    ("Liman", "Harbour", "Hafen", "Porto", "Port", "Porto"),
    ("Havaalanı", "Airport", "Flughafen", "Aeroporto", "Aéroport", "Aeroporto"),
    ("İstasyon", "Station", "Bahnhof", "Stazione", "Gare", "Estação"),
    ("Belediye", "Town Hall", "Rathaus", "Municipio", "Mairie", "Câmara municipal"),
    ("Sanayi", "Industrial Zone", "Industriegebiet", "Zona industriale", "Zone industrielle", "Zona industrial"),
    ("Üniversite", "University", "Universität", "Università", "Université", "Universidade"),
    ("Otogar", "Bus Station", "Busbahnhof", "Autostazione", "Gare routière", "Rodoviária"),
    ("Fuar Alanı", "Fairground", "Messegelände", "Area fieristica", "Parc des expositions", "Recinto da feira"),
    ("Otel Önü", "Hotel Front", "Vor dem Hotel", "Davanti all'hotel", "Devant l'hôtel", "Frente ao hotel"),
    ("Çarşı", "Bazaar", "Basar", "Bazar", "Bazar", "Bazar"),
    ("Köprü Altı", "Under the Bridge", "Unter der Brücke", "Sotto il ponte", "Sous le pont", "Debaixo da ponte"),
    ("Kamp Alanı", "Campsite", "Campingplatz", "Campeggio", "Camping", "Parque de campismo"),
    ("Tepe Yolu", "Hill Road", "Bergstraße", "Strada collinare", "Route de la colline", "Estrada da colina"),
    ("Rampa", "Ramp", "Rampe", "Rampa", "Rampe", "Rampa"),
    ("Yokuş", "Steep Street", "Steile Straße", "Salita", "Rue en pente", "Ladeira"),
    ("Fabrika", "Factory", "Fabrik", "Fabbrica", "Usine", "Fábrica"),
    ("Depo", "Warehouse", "Lagerhalle", "Magazzino", "Entrepôt", "Armazém"),
    ("Tünel Çıkışı", "Tunnel Exit", "Tunnelausfahrt", "Uscita del tunnel", "Sortie du tunnel", "Saída do túnel"),
    ("Lunapark", "Funfair", "Rummelplatz", "Luna park", "Fête foraine", "Feira popular"),
    ("Şehir Merkezi", "City Centre", "Stadtzentrum", "Centro città", "Centre-ville", "Centro da cidade"),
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


def time_limit(n):
    """Seconds for a finish mission: the 3 s countdown, the road to the finish at a pace that
    quickens through the list, a few seconds for each turn, and room for a mistake that shrinks."""
    k = FINISH_MISSIONS.index(n) / (len(FINISH_MISSIONS) - 1)  # 0 for the first, 1 for the last
    a, b, _ = finish_routes()[n]
    centre = P.road_route(a, start_pose(a, b)[2], b)
    to_finish = P.length(P.lane_path(centre)) - P.RUN_OUT
    turns = sum(1 for p, q, r in zip(centre, centre[1:], centre[2:])
                if (q[0] - p[0]) * (r[1] - q[1]) != (q[1] - p[1]) * (r[0] - q[0]))
    pace = 10.5 + 2.5 * k  # m/s
    slack = 12.0 - 2.0 * k
    return int(5 * math.ceil((3 + to_finish / pace + 2 * turns + slack) / 5))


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


# The collect and speed missions' limits: about twice what a steady drive through the targets takes,
# as aiming at small things asks more of a player than a road does.
COLLECT_TIME = {3: 60, 6: 45, 7: 45, 9: 60, 10: 50, 11: 90, 12: 50, 18: 55, 20: 60, 25: 65}


# ---- How each level is won: the autopilot's solution paths -----------------------------------------

CITY_CRUISE = 60.0  # km/h the autopilot holds on the city's straights
SPEED_CRUISE = 240.0  # km/h on the coast road of the speed mission
PARK_CRUISE = 15.0  # km/h into a bay
REVERSE_CRUISE = 9.0  # km/h backing into a bay

PLAZA_RING = 28.0  # radius of the stunt points' ring
CAFE_RING = 22.0  # half side of the café garden's ring of chairs
CAFE_CORNER = 8.0
LAMP_RING = 26.0  # radius of the park lamps' ring, clear of the park's trees
PLANE_ROW = 6.0  # the planes stand this far either side of the airfield's middle


def circle(center, radius, a0, a1, step=3.0):
    """Points every `step` metres on a circle from angle a0 to a1 (degrees from +x toward +z)."""
    count = max(2, int(abs(math.radians(a1 - a0)) * radius / step))
    return P.arc(center, radius, math.radians(a0), math.radians(a1), count)


def cafe_ring():
    """The café garden's ring, clockwise seen from above from the middle of its west side, closed."""
    cx, cz = block_center(5, 2)
    h, r = CAFE_RING, CAFE_CORNER
    ring = [(cx - h, cz)]
    ring += circle((cx - h + r, cz + h - r), r, 180, 90)
    ring += circle((cx + h - r, cz + h - r), r, 90, 0)
    ring += circle((cx + h - r, cz - h + r), r, 0, -90)
    ring += circle((cx - h + r, cz - h + r), r, -90, -180)
    ring.append((cx - h, cz))
    return ring


def along(points, count):
    """`count` points evenly spread along a closed polyline."""
    total = P.length(points)
    out, k, walked = [], 0, 0.0
    for n in range(count):
        s = total * n / count
        while walked + math.dist(points[k], points[k + 1]) < s:
            walked += math.dist(points[k], points[k + 1])
            k += 1
        f = (s - walked) / math.dist(points[k], points[k + 1])
        out.append((points[k][0] + f * (points[k + 1][0] - points[k][0]), points[k][1] + f * (points[k + 1][1] - points[k][1])))
    return out


def finish_path(n):
    a, b, _ = finish_routes()[n]
    return P.lane_path(P.road_route(a, start_pose(a, b)[2], b))


def collect_path(n):
    """The collect and speed missions' ways, through enough of their targets and on."""
    x0, z0, _ = collect_start(n)
    if n == 3:
        cx, cz = block_center(*PLAZA)
        entry = P.smooth([(x0, z0), (cx - 22, z0), (cx - 10, cz - PLAZA_RING - 4), (cx, cz - PLAZA_RING)])
        return entry + circle((cx, cz), PLAZA_RING, -90, 290)[1:]
    if n == 6:
        return [(x0, z0), (x0, 990.0)]
    if n == 7:
        return [(x0, z0), (-50.0, z0)]
    if n == 9:
        # In between two of the garden's trees, then north onto the ring.
        ring = cafe_ring()
        gx, gz = ring[0]
        return P.smooth([(x0, z0), (x0, gz - 14), (x0 + 4, gz - 3), (x0 + 10, gz), (gx - 6, gz + 1), (gx - 1, gz + 5),
                         (gx, gz + 9)]) + ring[2:] + ring[1:12]
    if n == 10:
        piles = [(SHORE_X + 24 + (6 if k % 2 else -6), -250 + 60 * k) for k in range(6)]
        return P.smooth([(x0, z0), (x0 + 1, z0 + 40)] + piles + [(piles[-1][0], piles[-1][1] + 30)], 3.0)
    if n == 11:
        up = [(x0, z0), (x0, -12.0)]
        turn = P.smooth([(x0, -12.0), (GRID[2] + 6, -3.0)])[1:] + circle((GRID[2], -2.0), 6.0, 0, 180)[1:]
        down = P.smooth([turn[-1], (GRID[2] - 5, -8.0), (GRID[2] - 4, -16.0), (GRID[2] - 4, -345.0)])[1:]
        return up + turn + down
    if n == 12:
        cx, cz = block_center(*AIRFIELD)
        weave = [(cx - 30 + 10 * k, cz + (PLANE_ROW - 1) * (-1, 0, 1, 0)[k % 4]) for k in range(8)]
        return P.smooth([(x0, z0), (GRID[7] - 15, z0), (GRID[7] + 2, z0 + 10), (GRID[7] + 4, cz - 16), (GRID[7] + 8, cz - 7),
                         (cx - 40, weave[0][1])] + weave + [(cx + 42, weave[-1][1])])
    if n == 18:
        cx, cz = block_center(4, 1)
        return P.smooth([(x0, z0), (x0, cz - 28), (x0 + 4, cz - 19), (x0 + 10, cz - 15.5), (cx - 35, cz - 15)], 4.0) + \
            [(cx + 25, cz - 15)] + circle((cx + 25, cz), 15.0, -90, 90)[1:] + [(cx - 40, cz + 15)]
    if n == 20:
        waves = [(-330 + 45 * k, GRID[7] + (-4, 0, 4, 0)[k % 4]) for k in range(9)]
        return P.smooth([(x0, z0)] + waves + [(60.0, GRID[7] - 4)], 4.0)
    if n == 25:
        cx, cz = block_center(2, 5)
        # In between two of the park's trees, then onto the ring of lamps.
        ring = circle((cx, cz), LAMP_RING, 160, -150)
        entry = P.smooth([(x0, z0), (x0, cz - 14), (x0 + 4, cz - 3), (x0 + 10, cz), (cx - 34, cz + 1), ring[0]])
        return entry + ring[1:]
    raise ValueError(n)


def parking_path(start, bay, reverse):
    """From the start pose into the bay, straight for the last stretch between the cones."""
    (sx, sz), (bx, bz) = start, bay
    straight_from = bz - 34
    curve = [(sx + (bx - sx) * (1 - math.cos(math.pi * k / 8)) / 2, sz + 4 + (straight_from - sz - 4) * k / 8) for k in range(9)]
    return [(sx, sz)] + curve + [(bx, bz - 12), (bx, bz)]
