"""The city's fixed points: where the player arrives from each door, the ground, the lake."""

# Fixed spawn points of the city, by the level the player came through.
SPAWN = {
    "ToHome": (336.33, 20, 172.17),
    "ToGym": (368.812, 20, 327.94),
    "ToHorse": (281.41, 20, 494.637),
    "ToGarden": (637.403, 20, 443.033),
}


# Each door of the city: where it stands, three units north of its spawn point, and the heading of a
# player who comes back out of it at the spawn point.
DOORS = {level: ((x, y, z + 3), 180) for level, (x, y, z) in SPAWN.items()}


GROUND = 20


CALL_SPOT = (1.5, 0, 0)  # where called vehicles are brought: beside the player, to its right


SPAWNER_DISTANCE = 20  # how near the player comes before the one-shot spawner clones its template


SWIM_HEIGHT = 17.7  # where a swimmer's body is held, its back just under the water


WATER_SURFACE = SWIM_HEIGHT + 0.6  # below the banks at GROUND, so the lake is a basin the swimmer lies in


WATER_CAMERA_HEIGHT = WATER_SURFACE + 3  # the water camera looks down on the swimmer from over the surface


LAKE_SIZE = 40  # metres across the square of water


LAKE = (700, GROUND, 150)  # the middle of the lake, on the bank's level

