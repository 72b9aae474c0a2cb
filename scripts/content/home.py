"""The home "ToHome": the living room and the front door into the city."""

from content.actors import orbit_camera, player, progress_hud, services
from content.kit import ambience, box, hud_canvas, model, painted, solid_box, thumb_controls
from content.pause import area_pause
from content.doors import walk_in
from content.rooms import DOOR_PANEL, enclosure
from content.world import DOORS, GROUND, SPAWN

HOME_ROOM = (-14, -10, 14, 14)  # x0, z0, x1, z1: the living room's walls
FRONT_DOOR = (0, GROUND, 14)  # in the middle of its north wall
DOORBELL = (0, GROUND, 10)  # rings for what walks up to the front door


def to_home():
    return progress_hud() + [
        services(), player((0, GROUND, 0)), *orbit_camera(), ambience("home"),
        {"id": "effect", "name": "Fade", "active": False},
        {"name": "Floor", "position": [0, GROUND - 0.5, 0], "components": [
            box((60, 1, 60), trigger=False), painted((0.72, 0.52, 0.34), (60, 1, 60), material="wood")]},
        walk_in({"name": "FrontDoor", "position": list(FRONT_DOOR), "rotation": [0, 180, 0], "components": [
            painted((0.5, 0.3, 0.15), DOOR_PANEL, center=(0, 1.5, 0), material="wood")]},
            {"class": "LoadCity", "player": "target", "effect": "effect"}, "ToHome", SPAWN["ToHome"], DOORS["ToHome"][1]),
        {"name": "Doorbell", "position": list(DOORBELL), "components": [
            box((3, 3, 2)), {"class": "AudioSource", "clip": "doorbell", "play_on_wake": False}, {"class": "AudioON"}]},
    ] + enclosure("Wall", HOME_ROOM, GROUND, 3.5, (FRONT_DOOR[2], FRONT_DOOR[0], 3), (0.93, 0.88, 0.78)) + (
        furnished_room() + furniture())


def furnished_room():
    """The living room: a furnishing display, and the HUD with the pause screen over it."""
    return [
        {"name": "LivingRoom", "position": [-10, GROUND, 4], "components": [
            {"class": "FurnishingDisplay", "meshes": ["sofaMesh"], "colliders": ["sofaCollider"],
             "auxiliaries": ["sofaHelper"]}],
         "children": [
             {"id": "sofaMesh", "name": "SofaMesh", "components": [model("sofa", (0.55, 0.22, 0.22), (3, 1, 1), (0, 0.5, 0))]},
             {"id": "sofaCollider", "name": "SofaCollider", "components": [box((3, 1, 1), trigger=False)]},
             {"id": "sofaHelper", "name": "SofaHelper"}]},
        hud_canvas("HomeHud", thumb_controls(), "homeHud"),
    ] + area_pause("homeHud")


def piece(name, position, looks, solid=None):
    """A piece of furniture: painted parts, and a collider of the size `solid` standing on the floor."""
    comps = ([solid_box(solid)] if solid else []) + looks
    return {"name": name, "position": [position[0], GROUND, position[1]], "components": comps}


WOOD, DARK_WOOD = (0.6, 0.42, 0.26), (0.36, 0.24, 0.15)
BOOK_COLOURS = [(0.7, 0.2, 0.2), (0.2, 0.35, 0.65), (0.85, 0.7, 0.25), (0.25, 0.5, 0.3)]


def furniture():
    """What else the living room holds, round the walls and off the way from the middle to the front door:
    a rug, a low table and a television in front of the sofa, shelves of books, a dining table with its
    chairs, plants in the corners and windows either side of the door."""
    wood = lambda colour, size, center: painted(colour, size, center=center, material="wood")
    shelf_books = [painted(colour, (0.2, 0.55, 0.65), center=(-0.35, 0.55 + 0.7 * row, -1.1 + 0.73 * k))
                   for row in range(3) for k, colour in enumerate(BOOK_COLOURS)]
    chairs = [piece(f"Chair{k + 1}", (8 + dx, -4 + dz), [wood(WOOD, (0.5, 0.5, 0.5), (0, 0.25, 0)),
                                                        wood(WOOD, (0.5, 0.6, 0.08), (0, 0.8, 0.21 * side))],
                    (0.5, 1, 0.5)) for k, (dx, dz, side) in enumerate([(-0.6, -1, -1), (0.6, -1, -1), (-0.6, 1, 1), (0.6, 1, 1)])]
    plants = [piece(f"Plant{k + 1}", (x, z), [painted((0.75, 0.45, 0.3), (0.6, 0.6, 0.6), center=(0, 0.3, 0)),
                                              painted((0.25, 0.55, 0.25), (1.2, 1.2, 1.2), "sphere", (0, 1.1, 0))],
                    (0.6, 0.6, 0.6)) for k, (x, z) in enumerate([(-13, 13), (13, 13), (-13, -9), (13, -9)])]
    windows = [{"name": f"Window{k + 1}", "position": [x, GROUND + 1.9, HOME_ROOM[3] - 0.25], "components": [
        painted((0.95, 0.95, 0.92), (3.3, 1.9, 0.06)), painted((0.55, 0.75, 0.95), (3, 1.6, 0.08), material="glass")]}
        for k, x in enumerate((-8, 8))]
    return [
        piece("Rug", (-10, 6), [painted((0.55, 0.25, 0.3), (6, 0.03, 4.5), center=(0, 0.015, 0)),
                                 painted((0.85, 0.75, 0.55), (5.2, 0.04, 3.7), center=(0, 0.02, 0))]),
        piece("LowTable", (-10, 6.4), [wood(DARK_WOOD, (1.8, 0.1, 0.9), (0, 0.45, 0)),
                                       wood(DARK_WOOD, (1.6, 0.4, 0.7), (0, 0.2, 0))], (1.8, 0.5, 0.9)),
        piece("Television", (-10, 9.6), [wood(DARK_WOOD, (3, 0.6, 0.6), (0, 0.3, 0)),
                                         painted((0.08, 0.08, 0.1), (2.4, 1.4, 0.1), center=(0, 1.35, 0), material="glass")],
              (3, 2, 0.6)),
        piece("Bookshelf", (13.5, 2), [wood(WOOD, (0.8, 2.6, 3), (0, 1.3, 0))] + shelf_books, (0.8, 2.6, 3)),
        piece("DiningTable", (8, -4), [wood(WOOD, (2.4, 0.1, 1.4), (0, 0.75, 0)),
                                       wood(DARK_WOOD, (2.1, 0.7, 1.1), (0, 0.35, 0))], (2.4, 0.8, 1.4)),
    ] + chairs + plants + windows
