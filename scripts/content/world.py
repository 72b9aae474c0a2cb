"""The city's fixed points: where the player arrives from each door, the ground, the lake."""

# Fixed spawn points of the city, by the level the player came through.
SPAWN = {
    "ToHome": (336.33, 20, 172.17),
    "ToGym": (368.812, 20, 327.94),
    "ToHorse": (281.41, 20, 494.637),
    "ToGarden": (637.403, 20, 443.033),
}


GROUND = 20


# Each door of the city: where it stands on its building's front, and the heading of a player who
# comes back out of it at the spawn point, three units in front of it.
DOORS = {
    "ToHome": ((336.33, 20, 175.17), 180),
    "ToGym": ((371.812, 20, 327.94), 270),
    "ToHorse": ((281.41, 20, 497.637), 180),
    "ToGarden": ((640.403, 20, 443.033), 270),
}


CALL_SPOT = (1.5, 0, 0)  # where called vehicles are brought: beside the player, to its right


SPAWNER_DISTANCE = 20  # how near the player comes before the one-shot spawner clones its template


SWIM_HEIGHT = 17.7  # where a swimmer's body is held: the lake's surface


LAKE = (700, GROUND, 150)


STREAM_ZONE = (336.33, GROUND, 300)  # walking in loads the harbour beside the city
HARBOUR = (336.33, GROUND, 330)  # the harbour's pier, in the scene that zone loads
