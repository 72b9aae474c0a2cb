"""The garden and the harbour."""

from content.actors import camera, player, progress_hud, services
from content.kit import box, painted
from content.world import GROUND


def side_area(level):
    """A side area: the player, progress counters and the way back to the city."""
    return progress_hud() + [
        services(), player((0, GROUND, 0)), camera(),
        {"id": "effect", "name": "Fade", "active": False},
        {"name": "Floor", "position": [0, GROUND - 0.5, 0], "components": [
            box((60, 1, 60), trigger=False), painted((0.4, 0.62, 0.3), (60, 1, 60), material="grass")]},
        {"name": "Exit", "position": [0, GROUND, -12], "components": [
            box((3, 3, 1)), painted((0.5, 0.3, 0.15), (3, 3, 1), center=(0, 1.5, 0), material="wood"), {"class": "LoadCity", "player": "target", "effect": "effect"}]},
    ] + (garden_view() if level == "ToGarden" else [])


def garden_view():
    """The garden's look-around camera: the second orbit camera, off until the player picks it."""
    return [{"name": "GardenView", "position": [0, GROUND + 3, -4], "components": [
        {"class": "Camera", "enabled": False}, {"class": "PlayerCamera2", "target": "player", "enabled": False}]}]


def harbour():
    return [{"name": "Harbour", "position": [336.33, GROUND, 330], "children": [
        {"name": "Pier", "position": [0, -0.5, 0], "components": [box((20, 1, 40), trigger=False)]}]}]
