"""The home "ToHome": the living room and the front door into the city."""

from content.actors import orbit_camera, player, progress_hud
from content.kit import box, button, call, hud_canvas, model, painted, place, thumb_controls
from content.doors import walk_in
from content.rooms import DOOR_PANEL, enclosure
from content.world import DOORS, GROUND, SPAWN

HOME_ROOM = (-14, -10, 14, 14)  # x0, z0, x1, z1: the living room's walls
FRONT_DOOR = (0, GROUND, 14)  # in the middle of its north wall
DOORBELL = (0, GROUND, 10)  # rings for what walks up to the front door


def to_home():
    return progress_hud() + [
        player((0, GROUND, 0)), *orbit_camera(),
        {"id": "effect", "name": "Fade", "active": False},
        {"name": "Floor", "position": [0, GROUND - 0.5, 0], "components": [
            box((60, 1, 60), trigger=False), painted((0.72, 0.52, 0.34), (60, 1, 60), material="wood")]},
        walk_in({"name": "FrontDoor", "position": list(FRONT_DOOR), "rotation": [0, 180, 0], "components": [
            painted((0.5, 0.3, 0.15), DOOR_PANEL, center=(0, 1.5, 0), material="wood")]},
            {"class": "LoadCity", "player": "target", "effect": "effect"}, "ToHome", SPAWN["ToHome"], DOORS["ToHome"][1]),
        {"name": "Doorbell", "position": list(DOORBELL), "components": [
            box((3, 3, 2)), {"class": "AudioSource", "clip": "doorbell", "play_on_wake": False}, {"class": "AudioON"}]},
    ] + enclosure("Wall", HOME_ROOM, GROUND, 3.5, (FRONT_DOOR[2], FRONT_DOOR[0], 3), (0.93, 0.88, 0.78)) + furnished_room()


def furnished_room():
    """The living room: a furnishing display whose pieces the tidy-up button regroups."""
    return [
        {"name": "LivingRoom", "position": [-10, GROUND, 4], "components": [
            {"class": "FurnishingDisplay", "meshes": ["sofaMesh"], "colliders": ["sofaCollider"],
             "auxiliaries": ["sofaHelper"]}],
         "children": [
             {"id": "sofaMesh", "name": "SofaMesh", "components": [model("sofa", (0.55, 0.22, 0.22), (3, 1, 1), (0, 0.5, 0))]},
             {"id": "sofaCollider", "name": "SofaCollider", "components": [box((3, 1, 1), trigger=False)]},
             {"id": "sofaHelper", "name": "SofaHelper"}]},
        {"name": "Housekeeping", "components": [{"class": "CleanUpAll"}]},
        hud_canvas("HomeHud", [button("TidyUp", [call(None, "CleanUpAll", "CleanupScene")], "Tidy up",
                                      at=place((1, 1), (1, 1), (-190, -40), (-10, -10))),
                               *thumb_controls()]),
    ]
