"""The city's ground plan: an 8 x 8 grid of blocks between 16 m roads on land in a sea, the beach and the
coast road to the east.

Roads run along x and z at every GRID line. Block (i, j) lies between lines i and i + 1 along x and
j and j + 1 along z. World: Y up, +Z north, +X east; yaw 0 faces north, 90 east.
"""

GRID = [-400 + 100 * k for k in range(9)]  # road centre lines, metres
ROAD_WIDTH = 16.0
BLOCK = 84.0  # block side between road edges
CURB = 0.2  # sidewalk height
SHORE_X = 408.0  # beach from here
WATER_X = 440.0  # water from here

# The land, as rectangles (min x, min z, max x, max z) of grass at height 0: the city with a margin,
# and east of it the strip the 2 km coast road runs on. Past their edges beaches slope into the sea,
# which is the edge of the world all round.
LAND = {"Sehir": (-440.0, -440.0, 380.0, 440.0), "SahilSeridi": (380.0, -1030.0, 456.0, 1030.0)}
SEA_LEVEL = -1.0  # the water's surface, metres
SEA_FLOOR = -7.0
BEACH_SLOPE = 10.0  # degrees down from the land's edge to the sea floor

PARKS = {(1, 1), (2, 5), (6, 6), (5, 2)}  # (5, 2) is the café park with the chairs
PLAZA = (3, 3)  # open square: stunt points and the camera zone
AIRFIELD = (7, 0)  # by the shore: the aircraft of the under-plane mission
LOTS = {(2, 2), (5, 5), (1, 6), (6, 1), (3, 6), (4, 1)}  # parking lots


def block_center(i, j):
    return (GRID[i] + 50.0, GRID[j] + 50.0)


def kind(i, j):
    if (i, j) in PARKS:
        return "park"
    if (i, j) == PLAZA:
        return "plaza"
    if (i, j) == AIRFIELD:
        return "airfield"
    if (i, j) in LOTS:
        return "lot"
    return "buildings"


def lane(x_line=None, z_line=None, along=0.0, heading=0):
    """A point in the right-hand lane of a road, facing `heading` (0 north, 90 east, 180 south, 270 west).

    A road along z lies on x_line; one along x lies on z_line. `along` is the coordinate along the road.
    """
    if x_line is not None:
        offset = 4.0 if heading == 0 else -4.0
        return (x_line + offset, along)
    offset = -4.0 if heading == 90 else 4.0
    return (along, z_line + offset)
