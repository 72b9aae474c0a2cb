"""The garden and the harbour."""

from content.actors import camera, player, progress_hud, services
from content.kit import box, look, painted
from content.world import GROUND, HARBOUR


def side_area(level):
    """A side area: the player, progress counters and the way back to the city."""
    return progress_hud() + [
        services(), player((0, GROUND, 0)), camera(),
        {"id": "effect", "name": "Fade", "active": False},
        {"name": "Floor", "position": [0, GROUND - 0.5, 0], "components": [
            box((60, 1, 60), trigger=False), painted((0.6, 0.55, 0.45), (60, 1, 60))]},
        {"name": "Exit", "position": [0, GROUND, -12], "components": [
            box((3, 3, 1)), painted((0.5, 0.3, 0.15), (3, 3, 1), center=(0, 1.5, 0)), {"class": "LoadCity", "player": "target", "effect": "effect"}]},
    ] + (garden_view() if level == "ToGarden" else [])


def garden_view():
    """The garden's look-around camera: the second orbit camera, off until the player picks it."""
    return [{"name": "GardenView", "position": [0, GROUND + 3, -4], "components": [
        {"class": "Camera", "enabled": False}, {"class": "PlayerCamera2", "target": "player", "enabled": False}]}]


def harbour():
    """The pier out over the harbour's water, railed along its sides and its end."""
    rail = lambda name, x, z, w, d: {"name": name, "position": [x, 0, z], "components": [
        box((w, 1.1, d), trigger=False, center=(0, 0.55, 0)),
        look(material="metal", colour=(0.35, 0.36, 0.4), size=(w, 1.1, d), center=(0, 0.55, 0))]}
    return [{"name": "Harbour", "position": list(HARBOUR), "children": [
        {"name": "Pier", "position": [0, -0.5, 0], "components": [
            box((20, 1, 40), trigger=False), look(material="wood", colour=(0.55, 0.42, 0.3), size=(20, 1.06, 40))]},
        rail("RailWest", -9.9, 0, 0.2, 40), rail("RailEast", 9.9, 0, 0.2, 40), rail("RailEnd", 0, 19.9, 20, 0.2)]}]
