"""The city's fixed points: where the player arrives from each door, the ground, the lake."""

# Fixed spawn points of the city, by the level the player came through.
SPAWN = {
    "ToHome": (336.33, 20, 172.17),
    "ToGym": (368.812, 20, 327.94),
    "ToHorse": (281.41, 20, 494.637),
    "ToGarden": (637.403, 20, 443.033),
}


GROUND = 20


# Each door of the city, on its building's front, and the heading of a player who comes back out of it
# at the spawn point, DOOR_SETBACK in front of it: far enough that the camera behind the player is
# still out in the open.
DOOR_SETBACK = 6
DOOR_HEADINGS = {"ToHome": 180, "ToGym": 270, "ToHorse": 180, "ToGarden": 270}


def _door(level):
    x, y, z = SPAWN[level]
    heading = DOOR_HEADINGS[level]
    back = {180: (0, 1), 270: (1, 0)}[heading]  # from the spawn point to its door
    return (round(x + back[0] * DOOR_SETBACK, 3), y, round(z + back[1] * DOOR_SETBACK, 3)), heading


DOORS = {level: _door(level) for level in SPAWN}


CALL_SPOT = (1.5, 0, 0)  # where called vehicles are brought: beside the player, to its right


SPAWNER_DISTANCE = 20  # how near the player comes before the one-shot spawner clones its template


SWIM_HEIGHT = 17.7  # where a swimmer's body is held, its back just under the water


WATER_SURFACE = SWIM_HEIGHT + 0.6  # below the banks at GROUND, so the lake is a basin the swimmer lies in


WATER_CAMERA_HEIGHT = WATER_SURFACE + 3  # the water camera looks down on the swimmer from over the surface


LAKE_SIZE = 40  # metres across the square of water


LAKE = (700, GROUND, 150)  # the middle of the lake, on the bank's level


STREAM_ZONE = (336.33, GROUND, 300)  # walking in loads the harbour beside the city
HARBOUR = (336.33, GROUND, 330)  # the harbour's pier, in the scene that zone loads
