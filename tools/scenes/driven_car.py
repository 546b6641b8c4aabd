"""What a driving scene adds to its eight cars so that the garage's choices drive: the chosen car
shown with its map camera (ArabaSecimi on the group), its body painted with the saved colour
(RenkOyunIci on each car), the saved spoiler fitted, the saved plate on its plates and its brake and
reversing lights following the driving. Paths are relative to the object holding the field.
"""

CARS = [1, 2, 22, 3, 4, 5, 6, 7]  # garage order
PAINTS = ["BeyazMat", "GriMat", "SariMat", "TuruncuMat", "MaviMat", "YesilMat", "KirmiziMat", "BordoMat",
          "PembeMat", "MorMat", "SiyahMat"]  # colour numbers 1 to 11


def selection_field_name(car):
    """ArabaSecimi's model field of a car: the off-road variant of car 2 is named for what it is."""
    return "ArabaGolf2offroad" if car == 22 else f"ArabaGolf{car}"


SPOILERS = 6


def fitting_components(plate_input=None):
    """The spoiler, the plate and the lights of a car, wherever it stands (driven or on the garage's
    turntable); `plate_input` is the input field the plate is typed into, if the scene has one."""
    plate = {"PlakaGoster": "./PlakaOn", "PlakaGoster2": "./PlakaArka"}
    if plate_input:
        plate["PlakaVarible"] = plate_input
    return [{"class": "Spoiler",
             "fields": {f"Ruzgarlik{k}": f"./RuzgarlikYeri/Ruzgarlik{k}" for k in range(1, SPOILERS + 1)}},
            {"class": "Plaka", "fields": plate},
            {"class": "Arabaisiksistmei",
             "fields": {"Stoplar": "./Stoplar", "GeriIsiklar": "./GeriIsiklar", "OnFarlar": "./OnFarlar"}}]


def car_components():
    """The components on a driven car's root object."""
    paint = {"ArabaKaportasi1": "./Govde"}
    paint.update({m: m for m in PAINTS})
    return ([{"class": "RenkOyunIci", "fields": paint}] + fitting_components() +
            [{"class": "LambaKontrolu", "fields": {"Stoplar": "./Stoplar", "GeriIsiklar": "./GeriIsiklar"}}])


def map_camera():
    """The car's minimap camera, a child of the car: shown by ArabaSecimi for the chosen car."""
    return {"prefab": "MiniHarita", "name": "HaritaKamerasi", "active": False,
            "fields": {"MapKontrolScriptt": {"target": ".."}}}


def selection(models):
    """ArabaSecimi on the group of the cars; `models` maps a car number to its object's name. A driving
    scene has no buy buttons and no marks."""
    fields = {}
    for c in CARS:
        fields[selection_field_name(c)] = f"./{models[c]}"
        fields[f"Golf{c}SatinAlButon"] = None
        fields[f"GolfMapKamerasi{c}"] = f"./{models[c]}/HaritaKamerasi"
        fields[f"Golf{c}Secili"] = None
    return {"class": "ArabaSecimi", "fields": fields}
